#pragma once
// A park camera rig: the park camera (ParkCamera.h), the controller on a screen-covering drag
// target of an overlay canvas, an event system, and a move range with two levels (level 0 the
// square x -100..100, z -150..50; level 1 a smaller square).

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/ui/EventSystem.h"
#include "presentation/camera/CameraMoveRange.h"
#include "presentation/camera/CameraMoverAndZoomer.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/presentation/ScreenTarget.h"
#include "tests/support/EngineFixture.h"

namespace rig_test {

inline constexpr float kFrame = 1.0f / 60.0f;

class CameraRigTest : public engine_test::EngineTest {
protected:
    CameraRigTest() {
        camera = presentation_test::MakeParkCamera();

        controller = presentation_test::MakeScreenTarget("DragTarget")->AddComponent<Ridgefell::CameraMoverAndZoomer>();
        engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

        auto rangeObject = engine::SceneObject::Create("CameraMoveRange");
        AddLevel(*rangeObject, {{-100, 70, -150}, {100, 70, -150}, {100, 70, 50}, {-100, 70, 50}});
        AddLevel(*rangeObject, {{-10, 70, -80}, {10, 70, -80}, {10, 70, -60}, {-10, 70, -60}});
        controller->rangeObj = rangeObject->AddComponent<Ridgefell::CameraMoveRange>();
        driver.Step(kFrame);  // the controller starts
    }

    static void AddLevel(engine::SceneObject& range, const std::vector<engine::Vector3>& corners) {
        auto group = engine::SceneObject::Create("Level");
        group->transform().SetParent(&range.transform());
        for (const auto& corner : corners) {
            auto point = engine::SceneObject::Create("Corner");
            point->transform().SetParent(&group->transform());
            point->transform().SetPosition(corner);
        }
    }

    void Frames(int count, float seconds = kFrame) {
        for (int i = 0; i < count; ++i) driver.Step(seconds);
    }

    // The ground point (y = 0) seen at a screen point.
    engine::Vector3 GroundAt(const engine::Vector2& screen) const {
        const engine::Ray ray = camera->ScreenPointToRay({screen.x, screen.y, 0});
        return ray.GetPoint(-ray.origin.y / ray.direction.y);
    }

    engine::Vector3 CameraPosition() const { return camera->transform().position(); }

    engine::Handle<engine::Camera> camera;
    engine::Handle<Ridgefell::CameraMoverAndZoomer> controller;
};

}  // namespace rig_test
