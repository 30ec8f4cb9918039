#include <gtest/gtest.h>

#include "platform/engine/Random.h"
#include "presentation/camera/CameraHelpers.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::testing_support::Near;

class CameraHelpersTest : public engine_test::EngineTest {};

TEST_F(CameraHelpersTest, AShakeJittersTheViewForItsTimeThenPutsItBack) {
    engine::Random::InitState(7);
    auto camera = presentation_test::MakeParkCamera();
    auto shake = camera->sceneObject().AddComponent<Ridgefell::ShakeCamera>();
    int changes = 0;
    engine::Rect last = camera->rect();
    for (int frame = 0; frame < 40 && shake->enabled(); ++frame) {
        driver.Step(1.0f / 60);
        const engine::Rect now = camera->rect();
        if (now != last) ++changes;
        // -0.5 % to +1 % of the screen per axis.
        EXPECT_GE(now.x, -0.005f);
        EXPECT_LE(now.x, 0.01f);
        last = now;
    }
    EXPECT_FALSE(shake->enabled());  // 0.5 s at 60 frames a second
    EXPECT_GT(changes, 10);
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
    main->SetOrthographicSize(33);
    driver.Step(0.5f);
    EXPECT_FLOAT_EQ(other->orthographicSize(), 33.0f);
    // Reset to (0, -90, 0) at start, then 45 degrees in each of the two frames.
    EXPECT_TRUE(Near(turntable->transform().forward(), engine::Vector3::forward, 1e-3f));
    turntable->ResetAngle();
    EXPECT_TRUE(Near(turntable->transform().forward(), engine::Vector3::left, 1e-3f));
}

}  // namespace
