#pragma once
// A static square box collider whose top face lies at y = 0, for tests that drop bodies.

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"

namespace testing_support {

inline engine::Handle<engine::SceneObject> MakeGround(float size = 40.0f, int layer = 0) {
    auto ground = engine::SceneObject::Create("Ground");
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->SetLayer(layer);
    ground->AddComponent<engine::BoxCollider>()->SetSize({size, 1.0f, size});
    return ground;
}

}  // namespace testing_support
