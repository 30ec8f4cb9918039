/*
 * Checks how cameras convert between world, viewport and screen points, and which camera counts as
 * the main one. The conversions depend on the camera's transform and on the global screen
 * resolution, so tests that convert points set the resolution before they make a camera. The z of
 * a viewport or screen point is the depth in front of the camera, and the way back to the world
 * needs it.
 */
#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/engine/Screen.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Camera;
using engine::Vector3;
using engine::testing_support::Near;

class CameraTest : public engine_test::EngineTest {
protected:
    engine::Handle<Camera> MakeCamera(bool orthographic, const Vector3& position, const Vector3& euler) {
        auto object = engine::SceneObject::Create("Camera");
        object->SetTag("MainCamera");
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles(euler);
        auto camera = object->AddComponent<Camera>();
        camera->SetOrthographic(orthographic);
        return camera;
    }
};

TEST_F(CameraTest, OrthographicViewportSpansTwiceTheSizeByTheAspect) {
    engine::Screen::SetResolution(200, 100);
    auto camera = MakeCamera(true, {0, 0, -10}, {0, 0, 0});
    // Size 5 is half the visible height, and the aspect of 2 makes half the width 10. The point
    // (10, 5) is therefore the top right corner, and z = 0 seen from z = -10 has depth 10.
    camera->SetOrthographicSize(5);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    EXPECT_TRUE(Near(camera->WorldToViewportPoint({10, 5, 0}), {1, 1, 10}));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint({0, 0, 3}), {100, 50, 13}));
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint({0, 0, 10}), {-10, -5, 0}));
}

TEST_F(CameraTest, ConversionsRoundTripForBothProjectionsAndAPitchedCamera) {
    engine::Screen::SetResolution(1080, 1920);
    for (const bool orthographic : {true, false}) {
        auto camera = MakeCamera(orthographic, {3, 70, -40}, {50, 20, 0});
        const Vector3 world{7, 0, 12};
        const Vector3 screen = camera->WorldToScreenPoint(world);
        EXPECT_TRUE(Near(camera->ScreenToWorldPoint(screen), world, 1e-3f)) << orthographic;
        // Removed at once, so the next round does not run with two cameras tagged as main.
        engine::DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(CameraTest, RaysThroughAScreenPointMeetTheWorldPointSeenThere) {
    engine::Screen::SetResolution(1080, 1920);
    for (const bool orthographic : {true, false}) {
        auto camera = MakeCamera(orthographic, {0, 70, -60}, {45, 0, 0});
        const Vector3 ground{4, 0, 8};
        const engine::Ray ray = camera->ScreenPointToRay(camera->WorldToScreenPoint(ground));
        // The ground point has y = 0, so this is the distance at which the ray crosses that plane.
        // The downward pitch keeps direction.y away from zero.
        const float distance = -ray.origin.y / ray.direction.y;
        EXPECT_TRUE(Near(ray.GetPoint(distance), ground, 1e-2f)) << orthographic;
        // Orthographic rays are parallel, so the direction is the camera's own. Perspective rays
        // fan out with the screen point.
        if (orthographic) {
            EXPECT_TRUE(Near(ray.direction, camera->transform().forward()));
        }
        engine::DestroyImmediate(camera->sceneObject());
    }
}

TEST_F(CameraTest, TheMainCameraIsTheFirstRunningOneTaggedSo) {
    auto untagged = engine::SceneObject::Create("Other")->AddComponent<Camera>();
    EXPECT_FALSE(Camera::main());
    auto main = MakeCamera(true, {}, {});
    EXPECT_EQ(Camera::main(), main);
    main->SetEnabled(false);
    EXPECT_FALSE(Camera::main());
}

}  // namespace
