// The spline movement controller: the model following the follower, speed curves over a path
// and the queue approach to a stop point.

#include <gtest/gtest.h>

#include <functional>

#include "park/dispatch/MountainBikeDispatchManager.h"
#include "park/dispatch/PathAnimationCurve.h"
#include "park/movement/MoveControl.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"
#include "platform/engine/Lifetime.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Vector3;
using Ridgefell::MoveControl;
using Type = Ridgefell::PathPoint::Type;

// At 10 units per second a frame covers one unit, so frame counts in these tests read as tenths of
// a second and, at full speed, as positions in x.
constexpr float kFrame = 0.1f;

// Time runs from 0 to 1, so the slope is simply to - from. Giving it as both tangents of both keys
// keeps the curve straight, and the tests can then compute expected factors with a linear formula.
engine::AnimationCurve Line(float from, float to) { return engine::AnimationCurve({{0, from, to - from, to - from}, {1, to, to - from, to - from}}); }

// A bike with its "GPS" follower and "Root" model on a straight path of 100 units, run at 10
// units per second (10 s), and the dispatch manager's curves: accelerate 1 to 2, decelerate
// forward 1 to 0, decelerate back 1 to 0.5.
class MoveControlTest : public engine_test::EngineTest {
protected:
    // The order matters to a reader changing it: curves are filled before the manager joins them,
    // and the bike has its GPS, Root and a follower with a path before MoveControl is added, so
    // anything it looks up is in place.
    MoveControlTest() {
        auto dispatch = engine::SceneObject::Create("Dispatch");
        auto curves = dispatch->AddComponent<Ridgefell::PathAnimationCurve>();
        curves->accelerateForwardCurve = Line(1, 2);
        curves->decelerateForwardCurve = Line(1, 0);
        curves->decelerateBackCurve = Line(1, 0.5f);
        dispatch->AddComponent<Ridgefell::MountainBikeDispatchManager>();

        auto pathObject = engine::SceneObject::Create("Stretch");
        for (float x : {0.0f, 50.0f, 100.0f}) {
            auto waypoint = engine::SceneObject::Create("Waypoint");
            waypoint->transform().SetParent(&pathObject->transform());
            waypoint->transform().SetPosition({x, 0, 0});
        }
        auto bike = engine::SceneObject::Create("Bike");
        for (const char* child : {"GPS", "Root"}) engine::SceneObject::Create(child)->transform().SetParent(&bike->transform());
        follower = bike->transform().Find("GPS")->sceneObject().AddComponent<engine::PathFollower>();
        follower->SetPath(pathObject->AddComponent<engine::WaypointPath>());
        follower->speed = 10.0f;
        control = bike->AddComponent<MoveControl>();
        control->isMove = true;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(kFrame);
    }
    // The path has three waypoints, so index 2 is the last one, at x = 100.
    int LastWaypointListeners() const { return static_cast<int>(follower->WaypointEvent(2)->listenerCount()); }

    engine::Handle<engine::PathFollower> follower;
    engine::Handle<MoveControl> control;
    int completions = 0;
    // Counting the calls, not just noting one, lets the tests tell a queue that finished once from
    // one that ended silently or reported twice.
    std::function<void()> countCompletion = [this] { ++completions; };
};

TEST_F(MoveControlTest, TheModelFollowsTheFollowerWhileMovingAndTurnsWithTheDirection) {
    follower->StartMove();
    Frames(10);
    EXPECT_EQ(control->root->position(), Vector3(10, 0, 0));
    EXPECT_EQ(control->root->forward(), Vector3(1, 0, 0));
    control->state = Ridgefell::EMoveState::MoveBack;
    // The state is set first because the turn depends on it. The model then faces -x although the
    // follower's path still runs towards +x.
    control->DirectionChange();
    EXPECT_EQ(control->root->forward(), Vector3(-1, 0, 0));
    control->isMove = false;
    // Nothing stops the follower here. The model alone stays at x = 10, because it is no longer
    // moved along once isMove is false.
    Frames(10);
    EXPECT_EQ(control->root->position(), Vector3(10, 0, 0));
}

TEST_F(MoveControlTest, ASpeedChangeScalesTheBaseSpeedByItsCurveAtTheFractionTravelled) {
    struct Case {
        Type type;
        std::function<float(float)> factor;
    };
    // Flip and Queue have no curve of their own, so their factor is 1. The routine still holds the
    // base speed for them and overrides later changes.
    const Case cases[] = {{Type::AccelerateForward, [](float f) { return 1 + f; }},
                          {Type::DecelerateForward, [](float f) { return 1 - f; }},
                          {Type::DecelerateBack, [](float f) { return 1 - f / 2; }},
                          {Type::Flip, [](float) { return 1.0f; }},
                          {Type::Queue, [](float) { return 1.0f; }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // The previous case leaves a scaled speed behind, so speed and path are both started
        // afresh.
        follower->speed = 10.0f;
        follower->StartMove();
        Frames(20);
        control->SpeedChange(c.type);
        follower->ChangeSpeed(3.0f);  // before the routine takes its base speed: that is the base
        Frames(1);
        follower->ChangeSpeed(7.0f);  // after it: the routine overrides it
        Frames(6);
        // The routine runs after the follower moved: it used the fraction as it stands now.
        const float fraction = follower->fullPosition() / follower->fullDuration();
        // In the first case 20 frames at full speed reach a fraction of 0.2, and the slower frames
        // after that add a little. AccelerateForward therefore gives slightly more than 1.2 * 3 =
        // 3.6, and neither 10 nor 7 plays a part.
        EXPECT_NEAR(follower->speed, c.factor(fraction) * 3.0f, 1e-3f);
    }
}

TEST_F(MoveControlTest, RoutinesKeepOneListenerEachAtTheLastWaypointAndDropThemWhenDestroyed) {
    follower->StartMove();
    for (int i = 0; i < 3; ++i) control->SpeedChange(Type::AccelerateForward);
    for (int i = 0; i < 3; ++i) control->EnterQueue(1.0f, countCompletion);
    // Six starts leave two listeners, one for the speed routine and one for the queue routine.
    // Starting a routine again must replace its earlier listener, or repeated calls would pile up
    // on the waypoint.
    EXPECT_EQ(LastWaypointListeners(), 2);
    EXPECT_EQ(follower->WaypointEvent(1)->listenerCount(), 0u);
    engine::Destroy(control);
    // Destruction is completed by a frame, so the listeners are counted only after one step.
    Frames(1);
    EXPECT_EQ(LastWaypointListeners(), 0);
}

TEST_F(MoveControlTest, TheQueueApproachSlowsOverItsLengthAndStopsAtItsPoint) {
    follower->StartMove();
    control->length = 2.0f;
    control->EnterQueue(3.0f, countCompletion);  // stop point at 7 s, slowing from 5 s
    // 4.5 s is still short of the slowing stretch, so the speed is untouched. The next ten frames
    // lead into it, and the speed must then lie strictly between full and zero.
    Frames(45);
    EXPECT_FLOAT_EQ(follower->speed, 10.0f);
    Frames(10);
    EXPECT_LT(follower->speed, 10.0f);
    EXPECT_GT(follower->speed, 0.0f);
    // Slowing down makes the last part take longer than its 2 s at full speed, so the test allows
    // ample time. The follower is halted by a speed of 0 and keeps its tween, so the move is
    // paused, not ended.
    Frames(100);
    EXPECT_EQ(follower->speed, 0.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(control->isQueueMove);
    EXPECT_TRUE(follower->hasTween());
}

TEST_F(MoveControlTest, AQueueWithoutSlowingOrPastThePathsStartStopsAtOnceAtItsPoint) {
    struct Case {
        float queuelength;
        float length;
        int framesAtFullSpeed;
    };
    // Past the start: the first step stops. Without slowing: full speed until 5.05 s.
    for (const Case& c : {Case{20.0f, 1.0f, 0}, Case{4.95f, 0.0f, 50}}) {
        SCOPED_TRACE(c.queuelength);
        completions = 0;
        follower->speed = 10.0f;
        follower->StartMove();
        control->length = c.length;
        control->EnterQueue(c.queuelength, countCompletion);
        Frames(c.framesAtFullSpeed);
        // In the first case no frame has run yet, which shows that EnterQueue does not stop the
        // follower or report by itself. That happens in the next step.
        EXPECT_FLOAT_EQ(follower->speed, 10.0f);
        EXPECT_EQ(completions, 0);
        Frames(1);
        EXPECT_EQ(follower->speed, 0.0f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(MoveControlTest, AQueueEndsWithoutItsCallAtTheLastWaypointOrWhenCancelled) {
    follower->StartMove();
    control->length = 0.0f;
    // The stop point is at 9.99 s, between the frames at 9.9 s and 10 s. The frame that passes it
    // also reaches the last waypoint, whose listener ends the queue before it can report.
    control->EnterQueue(0.01f, countCompletion);
    Frames(110);
    EXPECT_FALSE(follower->hasTween());
    EXPECT_EQ(completions, 0);

    follower->StartMove();
    control->EnterQueue(5.0f, countCompletion);
    // A length of 0 with no action cancels the running queue. Its stop point at 5 s lies well
    // within the next 110 frames, so a queue still alive would have been counted.
    control->EnterQueue(0.0f, nullptr);
    Frames(110);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(control->queuelength, 5.0f);  // a cancel keeps the stored length and action
}

TEST_F(MoveControlTest, LosingTheTweenEndsTheQueueWithItsCall) {
    follower->StartMove();
    control->EnterQueue(5.0f, countCompletion);
    Frames(5);
    // Only half a second has passed and the stop point is at 5 s, so the single call can come only
    // from the lost tween. Whoever waits for the queue is thus released, unlike at the last
    // waypoint.
    follower->Stop();
    Frames(2);
    EXPECT_EQ(completions, 1);
}

}  // namespace
