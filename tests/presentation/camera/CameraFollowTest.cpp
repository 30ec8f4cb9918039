/*
 * Checks how the camera follows targets, moves to points and zooms, by starting an operation,
 * stepping frames and comparing the camera's position with the one computed for the expected
 * ground point. The controller holds the current strategy and a flag for an active follow, and the
 * two can end at different times, so tests look at both. Static operations reach the same
 * controller, which makes it state shared by all calls in a test. Timed moves are repeated at
 * several frame rates, because their duration must not depend on the step.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "presentation/camera/FollowStrategies.h"
#include "tests/presentation/camera/CameraRigFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using Ridgefell::CameraMoverAndZoomer;
using engine::Vector3;
using engine::testing_support::Near;

class CameraFollowTest : public rig_test::CameraRigTest {
protected:
    engine::Handle<engine::Transform> MakeTarget(const Vector3& position) {
        auto object = engine::SceneObject::Create("Tourist");
        object->transform().SetPosition(position);
        return engine::Handle<engine::Transform>::From(&object->transform());
    }
    // The camera position from which `ground` is at the view's centre, at height 70.
    Vector3 LookFrom(const Vector3& ground) const {
        // Goes back from the ground point along the view direction until height 70. The direction
        // points down, so the factor is negative: for the origin at 45 degrees the result is (0,
        // 70, -70). A level view would divide by zero.
        const Vector3 forward = camera->transform().forward();
        return ground + forward * ((70 - ground.y) / forward.y);
    }
};

TEST_F(CameraFollowTest, FollowsArriveOnTimeAtEveryFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        const auto target = MakeTarget({20, 0, 10});
        // The previous round left the camera at its last target, so each round starts again from
        // the same place.
        camera->transform().SetPosition({0, 70, -70});
        controller->FollowTarget(target, 1.0f, CameraMoverAndZoomer::NeverStop, 0.0f);
        Frames(static_cast<int>(fps * 0.5f), 1.0f / fps);
        const Vector3 halfway = CameraPosition();
        EXPECT_FALSE(Near(halfway, LookFrom(target->position()), 0.5f)) << fps;
        // Two frames beyond the second half make up for rounding in the summed time steps.
        Frames(static_cast<int>(fps * 0.5f) + 2, 1.0f / fps);
        EXPECT_TRUE(Near(CameraPosition(), LookFrom(target->position()), 1e-3f)) << fps;
        // It keeps following.
        target->SetPosition({-5, 0, 0});
        // Once it has arrived, the camera follows a jump of the target within one frame instead of
        // easing again.
        Frames(1, 1.0f / fps);
        EXPECT_TRUE(Near(CameraPosition(), LookFrom({-5, 0, 0}), 1e-3f)) << fps;
        // Ends the follow so that it does not run on into the next frame rate.
        CameraMoverAndZoomer::StopFollow();
    }
}

TEST_F(CameraFollowTest, AnEasedZoomReachesItsSizeInItsTimeAtEveryFrameRate) {
    for (const float fps : {30.0f, 60.0f, 144.0f}) {
        camera->SetOrthographicSize(40);
        // With an empty target only the size changes, here from 40 to 50; out-quad gives 40 + 10 *
        // 0.75 = 47.5 at half time.
        CameraMoverAndZoomer::MoveToTarget({}, 1.0f, 50.0f);
        const Vector3 centre = CameraPosition();
        Frames(static_cast<int>(fps * 0.5f), 1.0f / fps);
        const float halfway = camera->orthographicSize();
        EXPECT_GT(halfway, 45.0f) << fps;  // out-quad: more than half the way after half the time
        EXPECT_LT(halfway, 50.0f) << fps;
        Frames(static_cast<int>(fps * 0.5f) + 2, 1.0f / fps);
        EXPECT_NEAR(camera->orthographicSize(), 50.0f, 1e-3f) << fps;
        EXPECT_TRUE(Near(CameraPosition(), centre, 1e-2f)) << fps;  // the view stays centred
        EXPECT_FALSE(controller->followingTarget);                   // released after the move
    }
}

TEST_F(CameraFollowTest, AutoStopReleasesOrEndsTheFollow) {
    const auto target = MakeTarget({10, 0, 0});
    // The two modes differ only in the last argument: 1 clears the flag after the stop time but
    // keeps the target, 0 drops the target as well and returns to dragging.
    controller->FollowTarget(target, 1.0f, 2.0f, 1.0f);  // release mode
    Frames(121);
    EXPECT_FALSE(controller->followingTarget);
    EXPECT_EQ(CameraMoverAndZoomer::GetCurrentFollowTarget(), target);  // still following
    target->SetPosition({0, 0, 20});
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), LookFrom({0, 0, 20}), 1e-3f));

    controller->FollowTarget(target, 1.0f, 2.0f, 0.0f);  // stop mode
    Frames(121);
    EXPECT_FALSE(controller->followingTarget);
    EXPECT_FALSE(CameraMoverAndZoomer::GetCurrentFollowTarget());
    EXPECT_EQ(typeid(*controller->currentStrategy), typeid(Ridgefell::DragStrategy));
}

TEST_F(CameraFollowTest, SpeedShortcutsAnswerTheirMoveTimeWithTheirFloors) {
    const auto above = MakeTarget({0, 0, -70});  // right below the camera
    // The target has no horizontal distance from the camera itself, so the answer is the floor of
    // 0.5 s.
    EXPECT_FLOAT_EQ(CameraMoverAndZoomer::FollowTarget(above, 100.0f), 0.5f);
    const auto underView = MakeTarget(GroundAt({540, 960}));
    // Here the distance is taken from the view's centre; it is zero, which leaves the floor of
    // 0.01 s.
    EXPECT_FLOAT_EQ(CameraMoverAndZoomer::MoveToTargetAtSpeed(underView, 1000.0f), 0.01f);
    const auto far = MakeTarget({0, 0, 70});  // 70 further along the ground
    // 70 units at a speed of 10 take 7 s, well above the floor.
    EXPECT_NEAR(CameraMoverAndZoomer::MoveToTargetAtSpeed(far, 10.0f), 7.0f, 1e-3f);
}

TEST_F(CameraFollowTest, AMoveToTheOriginIsInstalledButNeverMoves) {
    CameraMoverAndZoomer::MoveToPostion({0, 0, 0}, 1.0f);
    EXPECT_TRUE(controller->followingTarget);
    Frames(30);
    EXPECT_TRUE(Near(CameraPosition(), {0, 70, -70}));
}

TEST_F(CameraFollowTest, StopFollowLetsAPointMoveGoOnButAllowsDragging) {
    CameraMoverAndZoomer::MoveToPostion({30, 0, 0}, 1.0f, -1.0f, true);
    Frames(10);
    // Clears only the flag; the point move stays installed as the strategy and completes in the
    // frames below.
    CameraMoverAndZoomer::StopFollow();
    EXPECT_FALSE(controller->followingTarget);
    EXPECT_TRUE(dynamic_cast<Ridgefell::MovePostion*>(controller->currentStrategy.get()));
    Frames(60);
    EXPECT_TRUE(Near(CameraPosition(), LookFrom({30, 0, 0}), 1e-3f));
}

TEST_F(CameraFollowTest, AMoveTimeOfZeroArrivesAtOnce) {
    const auto target = MakeTarget({25, 0, 5});
    controller->FollowTarget(target, 0.0f, Vector3::zero, 45.0f);
    // A duration of zero has to count as finished in the very first frame, for the position and
    // the size alike.
    Frames(1);
    EXPECT_TRUE(Near(CameraPosition(), LookFrom(target->position()), 1e-3f));
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 45.0f);
}

TEST_F(CameraFollowTest, TheLookAtPointIsTheGroundPointAtTheViewsCentre) {
    const auto point = controller->GetLookAtPoint();
    ASSERT_TRUE(point);
    EXPECT_EQ(point->name(), "CameraLookAtPos");
    EXPECT_TRUE(Near(point->position(), GroundAt({540, 960}), 1e-3f));
    EXPECT_EQ(CameraMoverAndZoomer::GetCameraLookAtPos(), point);  // one shared object
}

TEST_F(CameraFollowTest, WithoutAControllerTheStaticOperationsLogAndDoNothing) {
    // Destroyed at once and not at the end of a frame, so the static calls below already find no
    // controller.
    engine::DestroyImmediate(controller->sceneObject());
    // Capturing starts after the destruction, so the log holds just what the static calls report.
    engine::LogCapture log;
    EXPECT_FALSE(CameraMoverAndZoomer::instance());
    EXPECT_FLOAT_EQ(CameraMoverAndZoomer::GetDefaultSize(), 0.0f);
    CameraMoverAndZoomer::MoveToTarget({}, 1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CameraMoverAndZoomer in null"));
}

}  // namespace
