// The path follower: its tween's progress in seconds, waypoint events, actions and speed.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Handle;
using engine::PathFollower;
using engine::Vector3;
using engine::WaypointPath;

// A path of three waypoints, 10 and 5 apart, and a follower at 5 units per second on it.
class PathFollowerTest : public engine_test::EngineTest {
protected:
    // The path is 15 units long, so at 5 units per second a full run takes 3 s. The tests work out
    // their step lengths from these numbers.
    PathFollowerTest() {
        auto pathObject = engine::SceneObject::Create("Stretch");
        for (const Vector3& at : {Vector3(0, 0, 0), Vector3(10, 0, 0), Vector3(10, 0, 5)}) {
            auto waypoint = engine::SceneObject::Create("Waypoint");
            waypoint->transform().SetParent(&pathObject->transform());
            waypoint->transform().SetPosition(at);
        }
        path = pathObject->AddComponent<WaypointPath>();
        follower = engine::SceneObject::Create("GPS")->AddComponent<PathFollower>();
        follower->SetPath(path);
        follower->speed = 5.0f;
        // The path has to be set before this loop: a follower without a path reports no waypoint
        // events, so nothing would be registered. The lambda copies i, so an entry names the index
        // its listener was added for.
        for (int i = 0; i < follower->waypointEventCount(); ++i)
            follower->AddWaypointListener(i, [this, i] { events.push_back("waypoint " + std::to_string(i)); });
        follower->startAction = [this] { events.push_back("start"); };
        follower->completeAction = [this] { events.push_back("complete"); };
    }
    Vector3 At() const { return follower->transform().position(); }

    Handle<WaypointPath> path;
    Handle<PathFollower> follower;
    std::vector<std::string> events;
};

TEST_F(PathFollowerTest, RunsThePathRaisingEachWaypointThenTheCompleteAction) {
    follower->StartMove();
    // StartMove makes the tween play at once, but it counts as initialized only from the first
    // driver step.
    EXPECT_TRUE(follower->isPlaying());
    EXPECT_FALSE(follower->isInitialized());
    EXPECT_FLOAT_EQ(follower->fullDuration(), 3.0f);
    driver.Step(1.0f);
    EXPECT_TRUE(follower->isInitialized());
    EXPECT_FLOAT_EQ(follower->fullPosition(), 1.0f);
    // One second at speed 5 is 5 units, halfway along the first stretch.
    EXPECT_EQ(At(), Vector3(5, 0, 0));
    EXPECT_EQ(follower->transform().forward(), Vector3(1, 0, 0));
    // After 2 s the follower has gone 10 units and stands exactly on the corner. That raises
    // waypoint 1 and already turns it to face the next stretch, +z. Waypoint 0 also has a
    // listener, but starting on it raises no event.
    driver.Step(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "waypoint 1"}));
    EXPECT_FLOAT_EQ(follower->transform().forward().z, 1.0f);
    // This step would end at 3.5 s, past the 3 s duration. The position stops at the last
    // waypoint, whose event comes before the complete action, and the finished tween is dropped,
    // so fullPosition reads 0 again.
    driver.Step(1.5f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "waypoint 1", "waypoint 2", "complete"}));
    EXPECT_EQ(At(), Vector3(10, 0, 5));
    EXPECT_FALSE(follower->hasTween());
    EXPECT_EQ(follower->fullPosition(), 0.0f);
}

TEST_F(PathFollowerTest, ASpeedChangeKeepsTheFractionTravelledAndZeroHoldsIt) {
    follower->StartMove();
    driver.Step(1.5f);  // 7.5 of 15
    // Doubling the speed halves the duration, 15 / 10 = 1.5 s. Half the path was done, so the
    // position in seconds is rescaled from 1.5 to 0.75 and the follower does not jump.
    follower->ChangeSpeed(10.0f);
    EXPECT_FLOAT_EQ(follower->fullDuration(), 1.5f);
    EXPECT_FLOAT_EQ(follower->fullPosition(), 0.75f);
    // At speed 0 the follower stays at 7.5 units through a whole second. The position and duration
    // are compared as a ratio, because the fraction travelled is what has to survive.
    follower->ChangeSpeed(0.0f);
    driver.Step(1.0f);
    EXPECT_EQ(At(), Vector3(7.5f, 0, 0));
    EXPECT_FLOAT_EQ(follower->fullPosition() / follower->fullDuration(), 0.5f);

    engine::LogCapture log;
    // A negative speed is refused with an error, and the previous value, here 0, stays in place.
    follower->ChangeSpeed(-1.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a speed below 0"));
    EXPECT_EQ(follower->speed, 0.0f);
}

TEST_F(PathFollowerTest, PausedOrInactiveTheTweenWaits) {
    follower->StartMove();
    driver.Step(1.0f);
    // A paused tween is still active but no longer playing, while deactivating the object makes it
    // inactive as well. Neither state loses the progress made.
    follower->Pause();
    EXPECT_TRUE(follower->isActive());
    EXPECT_FALSE(follower->isPlaying());
    driver.Step(1.0f);
    follower->Resume();
    follower->sceneObject().SetActive(false);
    EXPECT_FALSE(follower->isActive());
    driver.Step(1.0f);
    EXPECT_EQ(At(), Vector3(5, 0, 0));
    follower->sceneObject().SetActive(true);
    // Of the four seconds stepped, the first and the last count: 5 units before the pause and 5
    // more after both holds are lifted, which reaches the corner at 10.
    driver.Step(1.0f);
    EXPECT_EQ(At(), Vector3(10, 0, 0));
}

TEST_F(PathFollowerTest, BackwardRunsFromTheLastWaypointFromAGivenStart) {
    follower->direction = engine::PathDirection::Backward;
    // The start index counts in the direction of travel. Going back the order is (10, 0, 5), (10,
    // 0, 0), (0, 0, 0), so index 1 lies 5 units in, which is 1 s. The object is placed there at
    // once, before any step.
    follower->StartMove(1);  // (10, 0, 0), the second waypoint going back
    EXPECT_EQ(At(), Vector3(10, 0, 0));
    EXPECT_FLOAT_EQ(follower->fullPosition(), 1.0f);
    driver.Step(2.0f);
    // Event indexes follow the travel order too: waypoint 2 is the path's first point here. The
    // waypoint the move started on raises nothing.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "waypoint 2", "complete"}));
    EXPECT_EQ(At(), Vector3(0, 0, 0));
    EXPECT_EQ(follower->transform().forward(), Vector3(-1, 0, 0));
}

TEST_F(PathFollowerTest, AListenerThatStartsTheNextMoveEndsTheOldTween) {
    // This drops the waypoint listeners added by the fixture; the start and complete actions stay,
    // so "start" is still recorded.
    follower->ClearEvents();
    follower->AddWaypointListener(2, [this] {
        events.push_back("last");
        follower->direction = engine::PathDirection::Backward;
        // The new move begins while the old tween is still raising its events. The old one must
        // then neither finish nor raise its complete action, which is why "complete" is missing
        // below.
        follower->StartMove();
    });
    follower->StartMove();
    driver.Step(3.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"start", "last"}));
    EXPECT_TRUE(follower->hasTween());
    // The end of the old move is also the start of the backward one, so the follower has not moved
    // yet. The next second takes it 5 units back to the corner.
    EXPECT_EQ(At(), Vector3(10, 0, 5));
    driver.Step(1.0f);
    EXPECT_EQ(At(), Vector3(10, 0, 0));
}

TEST_F(PathFollowerTest, MovesThatCannotStartAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    // Three waypoints give the valid indexes 0 to 2, so 3 is just past the end and -1 just before
    // the start.
    follower->StartMove(3);
    follower->AddWaypointListener(-1, [] {});
    EXPECT_FALSE(follower->hasTween());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the path has no waypoint 3"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "the path has no waypoint -1"));
    auto lone = engine::SceneObject::Create("Lone")->AddComponent<PathFollower>();
    lone->StartMove();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no path to move on"));
    EXPECT_EQ(lone->waypointEventCount(), 0);
}

}  // namespace
