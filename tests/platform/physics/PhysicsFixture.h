#pragma once
// A fresh engine with helpers that build a static ground and simple bodies, stepped by the
// frame driver in frames of one fixed step.

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsGround.h"

namespace physics_test {

using engine::Handle;
using engine::Rigidbody;
using engine::SceneObject;
using engine::Vector3;

class PhysicsTest : public engine_test::EngineTest {
protected:
    PhysicsTest() { engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f}); }

    Handle<SceneObject> Ground() { return testing_support::MakeGround(); }
    Handle<Rigidbody> Ball(const std::string& name, const Vector3& at, float radius = 0.5f) {
        auto ball = SceneObject::Create(name);
        ball->transform().SetPosition(at);
        ball->AddComponent<engine::SphereCollider>()->SetRadius(radius);
        return ball->AddComponent<Rigidbody>();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) driver.Step(engine::Time::fixedDeltaTime());
    }
};

}  // namespace physics_test
