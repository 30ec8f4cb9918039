/*
 * Checks small camera and display helpers: a shake, a size mirror, two turntables and a
 * depth-of-field focus. Each test builds its objects, steps frames of a known length and compares
 * the result with angles, sizes or distances worked out from that length. The dragged turntable
 * also needs a raycast target and an event system in the scene, since its drag comes in through
 * interface events and not from the input directly.
 */
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/ui/EventSystem.h"
#include "presentation/camera/CameraHelpers.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/presentation/ScreenTarget.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::testing_support::Near;

class CameraHelpersTest : public engine_test::EngineTest {};

TEST_F(CameraHelpersTest, AShakeJittersTheViewForItsTimeThenPutsItBack) {
    // A fixed seed makes the jitter, and with it the number of changes counted below, the same in
    // each run.
    engine::Random::InitState(7);
    auto camera = presentation_test::MakeParkCamera();
    auto shake = camera->sceneObject().AddComponent<Ridgefell::ShakeCamera>();
    int changes = 0;
    engine::Rect last = camera->rect();
    // About 30 frames are needed; the limit of 40 keeps the loop finite if the shake never
    // disables itself.
    for (int frame = 0; frame < 40 && shake->enabled(); ++frame) {
        driver.Step(1.0f / 60);
        const engine::Rect now = camera->rect();
        // Compared with the frame before, since a single offset held for the whole time would also
        // stay within the limits.
        if (now != last) ++changes;
        // -0.5 % to +1 % of the screen per axis.
        EXPECT_GE(now.x, -0.005f);
        EXPECT_LE(now.x, 0.01f);
        last = now;
    }
    EXPECT_FALSE(shake->enabled());  // 0.5 s at 60 frames a second
    EXPECT_GT(changes, 10);
    // The view must return to exactly the full screen, without any remaining offset.
    EXPECT_EQ(camera->rect(), engine::Rect(0, 0, 1, 1));
    shake->SetEnabled(true);  // each enable shakes again
    EXPECT_TRUE(shake->isshakeCamera);
}

TEST_F(CameraHelpersTest, SizeMirrorAndTurntableFollowTheirRules) {
    auto main = presentation_test::MakeParkCamera();
    auto other = engine::SceneObject::Create("Minimap")->AddComponent<engine::Camera>();
    other->sceneObject().AddComponent<Ridgefell::FollowMainCameraSize>();
    auto turntable = engine::SceneObject::Create("Bike")->AddComponent<Ridgefell::ObjectRotate>();
    turntable->rotationSpeed = 90;
    driver.Step(0.5f);
    // Changed between two frames, so the other camera has to keep copying the size and not just
    // take it once.
    main->SetOrthographicSize(33);
    driver.Step(0.5f);
    EXPECT_FLOAT_EQ(other->orthographicSize(), 33.0f);
    // Reset to (0, -90, 0) at start, then 45 degrees in each of the two frames.
    EXPECT_TRUE(Near(turntable->transform().forward(), engine::Vector3::forward, 1e-3f));
    // The reset goes back to a yaw of -90 degrees, which faces left, whatever angle was reached.
    turntable->ResetAngle();
    EXPECT_TRUE(Near(turntable->transform().forward(), engine::Vector3::left, 1e-3f));
}

TEST_F(CameraHelpersTest, ATurntableFollowsTheFingerWhileDraggedAndSpinsOnItsOwnOtherwise) {
    engine::Screen::SetResolution(1080, 1920);
    auto turntable = presentation_test::MakeScreenTarget("TurnPad")->AddComponent<Ridgefell::TouchRotate>();
    engine::SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto bike = engine::SceneObject::Create("Bike");
    // The component turns this object and not the pad that receives the drag.
    turntable->obj = engine::Handle<engine::Transform>::From(&bike->transform());
    turntable->speed = 0.5f;
    turntable->rotationSpeed = 30;
    turntable->ResetAngle();
    EXPECT_TRUE(Near(bike->transform().forward(), engine::Vector3::left, 1e-3f));

    const auto yaw = [&] { return bike->transform().localEulerAngles().y; };
    driver.Step(0.1f);  // not dragged: 3 degrees on its own
    // The angle reads from 0 to 360, so the reset's -90 is 270, and 30 degrees a second for 0.1 s
    // add 3.
    EXPECT_NEAR(yaw(), 273.0f, 1e-2f);

    // The drag begins after 10 pixels; each step of 40 pixels right then turns 20 degrees back.
    engine::Input::BeginTouch(0, {500, 900});
    driver.Step(0.1f);  // pressed, not dragged yet: still spinning
    const float pressed = yaw();
    EXPECT_NEAR(pressed, 276.0f, 1e-2f);
    // Each step turns 40 * 0.5 = 20 degrees. The first one also passes the drag threshold and
    // still counts in full, which gives 60 for the three.
    for (const float x : {540.0f, 580.0f, 620.0f}) {
        engine::Input::MoveTouch(0, {x, 900});
        driver.Step(0.1f);
    }
    EXPECT_TRUE(turntable->drag);
    // Spinning on during these three frames would have left the angle 9 degrees higher.
    EXPECT_NEAR(yaw(), pressed - 60.0f, 1e-2f);  // no spin while dragged
    engine::Input::EndTouch(0);
    driver.Step(0.1f);  // the drag ends before the late update, which spins again
    EXPECT_FALSE(turntable->drag);
    EXPECT_NEAR(yaw(), pressed - 60.0f + 3.0f, 1e-2f);
}

TEST_F(CameraHelpersTest, TheDepthOfFieldFocusesOnTheTouristWhereverItGoes) {
    auto volume = engine::SceneObject::Create("PostProcess")->AddComponent<engine::PostProcessVolume>();
    volume->profile = std::make_shared<engine::PostProcessProfile>();
    volume->profile->depthOfField = std::make_shared<engine::DepthOfField>();
    auto focus = engine::SceneObject::Create("Camera")->AddComponent<Ridgefell::CameraDist>();
    focus->postProcessVolume = volume;
    driver.Step(0.1f);  // started without a target: the focus stays
    // Without a target the distance keeps the value it had before the component ran.
    EXPECT_FLOAT_EQ(volume->profile->depthOfField->focusDistance, 10.0f);

    auto tourist = engine::SceneObject::Create("Tourist");
    // The target is assigned after the component has started, so it has to be looked up in later
    // frames too.
    focus->touristTarget = engine::Handle<engine::Transform>::From(&tourist->transform());
    // The focusing object stands at the origin, so the distance equals z; the second value shows
    // that it is measured anew in each frame.
    for (const float z : {3.0f, 12.5f}) {
        tourist->transform().SetPosition({0, 0, z});
        driver.Step(0.1f);
        EXPECT_FLOAT_EQ(volume->profile->depthOfField->focusDistance, z);
    }
}

}  // namespace
