#pragma once
// The park's view for tests: a 1080 x 1920 screen and an orthographic main camera (size 50)
// pitched 45 degrees down at the flying height 70, looking at the ground's origin.

#include "platform/camera/Camera.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace presentation_test {

inline engine::Handle<engine::Camera> MakeParkCamera() {
    engine::Screen::SetResolution(1080, 1920);
    auto object = engine::SceneObject::Create("Main Camera");
    object->SetTag("MainCamera");
    object->transform().SetPosition({0, 70, -70});
    object->transform().SetEulerAngles({45, 0, 0});
    auto camera = object->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(50);
    return camera;
}

}  // namespace presentation_test
