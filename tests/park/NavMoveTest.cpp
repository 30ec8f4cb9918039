// NavMove on the sample park's mesh: navigation moves with their start and end callbacks,
// refused targets, stuck actors, straight moves, pause and force stop, jumps and speeds.

#include <cmath>
#include <vector>

#include "ParkFixture.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"

namespace {

using engine::LogLevel;
using engine::Vector3;
using engine::testing_support::Near;
using park_testing::ParkFixture;

// Walks the fixture's staff actor and records its callbacks in calls. The counters add up over all
// walks of a test, so a test that starts two walks sees the sum, and one that must tell two moves
// apart passes its own lambda. The error log is captured from the start of each test.
class NavMoveTest : public ParkFixture {
protected:
    // A move whose callbacks count their calls and note the frame they ran in.
    struct Calls {
        int starts = 0;
        int ends = 0;
        // Stays -1 until the callback runs, so a callback that never came cannot match a real
        // frame number.
        int startFrame = -1;
        int endFrame = -1;
    };
    Ridgefell::NavMove::MoveHandler OnStart() {
        return [this] {
            ++calls.starts;
            calls.startFrame = engine::Time::frameCount();
        };
    }
    Ridgefell::NavMove::MoveHandler OnEnd() {
        return [this] {
            ++calls.ends;
            calls.endFrame = engine::Time::frameCount();
        };
    }
    void Walk(const Vector3& target, float threshold = 0.1f) {
        navMove->SetDestination(target, OnStart(), OnEnd(), threshold);
    }

    Calls calls;
    engine::LogCapture log;
};

TEST_F(NavMoveTest, WalkStartsOnLeavingTheStartCircleAndEndsOnArrivalOnceEach) {
    const Vector3 called = position();
    const Vector3 target(6, 0, -8);  // 10 m east of the staff post
    Walk(target);
    // Checked before any frame is stepped: the call itself switches the agent on, and arrival
    // switches it off again.
    EXPECT_TRUE(navMove->m_Agent->enabled());
    // Routines run before the crowd step: a frame sees where the previous frame left the actor.
    int leftCircle = -1;
    int arrived = -1;
    for (int i = 0; i < 300 && calls.ends == 0; ++i) {
        // Positions are read before the step, so what is seen here is what the routine sees in the
        // frame about to run, hence the + 1.
        const int frame = engine::Time::frameCount() + 1;
        // The start circle has a radius of 0.05; leaving it, and not the call, sets off the start
        // callback.
        if (leftCircle < 0 && Vector3::Distance(position(), called) > 0.05f) leftCircle = frame;
        if (arrived < 0 && Vector3::Distance(position(), target) <= 0.1f) arrived = frame;
        driver.Step(park_testing::kFrame);
    }
    EXPECT_EQ(calls.starts, 1);
    EXPECT_EQ(calls.ends, 1);
    EXPECT_EQ(calls.startFrame, leftCircle);
    EXPECT_EQ(calls.endFrame, arrived);
    EXPECT_FALSE(navMove->m_Agent->enabled());
    // A second more of frames would reveal a routine that kept running and called back again.
    Frames(30);
    EXPECT_EQ(calls.starts, 1);
    EXPECT_EQ(calls.ends, 1);
    EXPECT_TRUE(Near(position(), target, 0.1f));
}

TEST_F(NavMoveTest, RefusedTargetPlacesTheActorAtOnceAndEndsAFrameLater) {
    const Vector3 target(100, 0, 100);
    Walk(target);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "设置路径失败:Staff (100.00, 0.00, 100.00)"));
    EXPECT_EQ(position(), target);
    // The actor is already in place, but the end callback waits for the next frame, so the
    // caller's code after SetDestination runs first. The start callback is left out altogether.
    EXPECT_EQ(calls.ends, 0);
    Frames(1);
    EXPECT_EQ(calls.ends, 1);
    Frames(10);
    EXPECT_EQ(position(), target);
    EXPECT_EQ(calls.starts, 0);
    EXPECT_EQ(calls.ends, 1);
}

TEST_F(NavMoveTest, ActorStuckShortOfAnUnreachableTargetIsPlacedThereAfterThreeSeconds) {
    const Vector3 island(-9, 0, 9);  // in the pond: the path ends on its shore
    Walk(island);
    // The last frame in which the actor still moved 0.01 or more.
    int lastMoved = 0;
    Vector3 last = position();
    for (int frame = 1; frame <= 900 && calls.ends == 0; ++frame) {
        driver.Step(park_testing::kFrame);
        // The frame that ends the move is left out, because there the actor is put on the target
        // and that jump would count as movement.
        if (calls.ends == 0 && Vector3::Distance(position(), last) >= 0.01f) lastMoved = frame;
        last = position();
        if (calls.ends > 0) {
            // Time since the last real movement, not since the call: the walk to the shore must
            // not use up the three seconds.
            const float stillSeconds = (frame - lastMoved) * park_testing::kFrame;
            EXPECT_GT(stillSeconds, 3.0f);
            EXPECT_LT(stillSeconds, 3.2f);
        }
    }
    EXPECT_EQ(calls.starts, 1);
    ASSERT_EQ(calls.ends, 1);
    EXPECT_EQ(position(), island);
    // A target that can only be approached is no refused target, so nothing is logged although the
    // actor was placed by force.
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
}

TEST_F(NavMoveTest, MoveThatNeverLeavesItsStartCircleEndsByTheStuckRule) {
    navMove->m_Agent->SetEnabled(true);
    navMove->m_Agent->SetSpeed(0.0f);  // an agent that cannot move at all
    navMove->m_Agent->SetEnabled(false);
    // The amount is added to the multiplier of 1, so 1 - 1 = 0 and the speed is 3 × 0 = 0.
    navMove->ChangeSpeedMul(-1.0f);    // Speed 0: the agent's speed follows it
    const Vector3 target(0, 0, -8);
    Walk(target);
    const int frames = FramesUntil([&] { return calls.ends > 0; }, 10);
    EXPECT_EQ(calls.ends, 1);
    // The actor never left its start circle, so the move ends without a start; code that pairs the
    // two callbacks must allow for an end alone.
    EXPECT_EQ(calls.starts, 0);
    EXPECT_EQ(position(), target);
    // More than 3 s of frames, well before the 10 s limit.
    EXPECT_GT(frames * park_testing::kFrame, 3.0f);
    EXPECT_LT(frames * park_testing::kFrame, 3.5f);
}

TEST_F(NavMoveTest, InactiveActorIsPlacedAndItsMoveEndsAtOnce) {
    staff->SetActive(false);
    Walk({0, 0, -8});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "未激活状态不能寻路:Staff (0.00, 0.00, -8.00)"));
    EXPECT_EQ(position(), Vector3(0, 0, -8));
    // No frame has been stepped, so the end callback ran inside the call itself, unlike for a
    // refused target, which ends a frame later.
    EXPECT_EQ(calls.ends, 1);
    EXPECT_EQ(calls.starts, 0);
}

TEST_F(NavMoveTest, NewMoveReplacesTheOldOneWhoseEndIsNeverCalled) {
    int firstEnds = 0;
    // Has its own counter, since calls could not tell this move's end from that of the second.
    navMove->SetDestination({6, 0, -8}, nullptr, [&] { ++firstEnds; }, 0.1f);
    Frames(5);
    Walk({-4, 0, -14});
    FramesUntil([&] { return calls.ends > 0; }, 10);
    // Leaves time for a late end of the replaced move to show up. Whoever starts a move must not
    // rely on its end callback if another may follow.
    Frames(30);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(calls.ends, 1);
    EXPECT_TRUE(Near(position(), {-4, 0, -14}, 0.1f));
}

TEST_F(NavMoveTest, SpeedMultipliersLayerOverTheBaseSpeed) {
    EXPECT_EQ(navMove->BaseSpeed(), 3.0f);  // the staff agent's editor speed
    auto walker = engine::SceneObject::Create("Walker");
    auto agent = walker->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(4.0f);
    auto move = walker->AddComponent<Ridgefell::NavMove>();
    struct Step {
        const char* call;
        // A plain function pointer, so the lambdas in the table cannot capture anything; the mover
        // comes in as the argument.
        void (*apply)(Ridgefell::NavMove&);
        float speed;
    };
    // The rows build on one another, so their order matters. The base is 4, and ChangeSpeed(6)
    // makes the multiplier 6 / 4 = 1.5. ChangeSpeedMul(0.5) adds to it, 1.5 + 0.5 = 2, which gives
    // 8; scaling the current speed by 1.5 would give 9. ChangeSpeed(3) after 6 replaces the
    // earlier change and does not stack on it.
    const Step steps[] = {
        {"ChangeSpeed(6)", [](Ridgefell::NavMove& m) { m.ChangeSpeed(6); }, 6},
        {"ChangeSpeedMul(0.5)", [](Ridgefell::NavMove& m) { m.ChangeSpeedMul(0.5f); }, 8},
        {"RemoveTemporarySpeedMul()", [](Ridgefell::NavMove& m) { m.RemoveTemporarySpeedMul(); }, 6},
        {"ChangeSpeed(6) at speed 6", [](Ridgefell::NavMove& m) { m.ChangeSpeed(6); }, 6},
        {"RecoverySpeedMul()", [](Ridgefell::NavMove& m) { m.RecoverySpeedMul(); }, 4},
        {"ChangeSpeed(6)", [](Ridgefell::NavMove& m) { m.ChangeSpeed(6); }, 6},
        {"ChangeSpeed(3)", [](Ridgefell::NavMove& m) { m.ChangeSpeed(3); }, 3},
        {"Recovery()", [](Ridgefell::NavMove& m) { m.Recovery(); }, 4},
    };
    for (const auto& step : steps) {
        step.apply(*move);
        EXPECT_FLOAT_EQ(move->Speed(), step.speed) << step.call;
        // The agent must follow at every step, as it is the agent's speed that moves the actor on
        // the mesh.
        EXPECT_FLOAT_EQ(agent->speed(), step.speed) << step.call;
    }
    EXPECT_FLOAT_EQ(move->BaseSpeed(), 4.0f);
}

TEST_F(NavMoveTest, ChangeSpeedWithBaseSpeedZeroIsRefused) {
    auto walker = engine::SceneObject::Create("Still");
    walker->AddComponent<engine::NavMeshAgent>()->SetSpeed(0.0f);
    auto move = walker->AddComponent<Ridgefell::NavMove>();
    // Speeds are kept as multiples of the base. Here that would be 2 / 0, infinite, and 0 times
    // infinity is NaN, so the call has to leave the speed at 0.
    move->ChangeSpeed(2.0f);
    EXPECT_EQ(move->Speed(), 0.0f);
    EXPECT_FALSE(std::isnan(move->Speed()));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "NavMove Still: the base speed is 0"));
}

TEST_F(NavMoveTest, StraightMoveThatOvershootsLandsOnTheTargetThenEnds) {
    staff->transform().SetPosition({0, 0, -8});
    const Vector3 target(0, 0, -7.5f);
    // The first step runs at the call, with the last frame's time: 3 m/s × 1/30 s = 0.1.
    navMove->DirectMove(target, OnStart(), OnEnd());
    EXPECT_EQ(calls.starts, 1);
    // A straight move sets the position itself, so the agent stays off.
    EXPECT_FALSE(navMove->m_Agent->enabled());
    EXPECT_TRUE(Near(position(), {0, 0, -7.9f}));
    driver.Step(0.3f);  // 0.9 m: 0.5 m past the target
    EXPECT_TRUE(Near(position(), {0, 0, -7.0f}));
    // Overshoot, landing and end take a frame each: the step past the target is shown, the next
    // puts the actor exactly on it, and only the one after calls the end.
    driver.Step(0.3f);
    EXPECT_EQ(position(), target);
    EXPECT_EQ(calls.ends, 0);
    driver.Step(0.3f);
    EXPECT_EQ(calls.ends, 1);
    EXPECT_EQ(calls.starts, 1);
}

TEST_F(NavMoveTest, StraightMoveTiltsTheLookTowardsHorizontal) {
    staff->transform().SetPosition({0, 0, -8});
    // Tilted up by 60 degrees, the look has a height of sin 60 = 0.87, hence the bound of 0.8
    // below.
    staff->transform().SetRotation(engine::Quaternion::Euler(-60, 0, 0));  // looking up
    const float upBefore = staff->transform().forward().y;
    navMove->DirectMove({0, 0, 0}, nullptr, nullptr);
    // Read without stepping a frame, as the first step of a straight move runs inside the call.
    // The look has turned only part of the way by then.
    const float upAfter = staff->transform().forward().y;
    EXPECT_GT(upBefore, 0.8f);
    EXPECT_LT(upAfter, upBefore);
    EXPECT_GT(upAfter, 0.0f);
    Frames(5);
    EXPECT_LT(staff->transform().forward().y, 0.05f);
    // The target lies straight along z, so the look has levelled out and points at it.
    EXPECT_GT(staff->transform().forward().z, 0.99f);
}

TEST_F(NavMoveTest, PauseKeepsTheMoveOpenAndForceStopDropsItsEnd) {
    Walk({6, 0, -8});
    Frames(10);
    navMove->Pause();
    // A pause switches the agent off as an arrival does, so a disabled agent alone does not mean
    // that the move has ended.
    EXPECT_FALSE(navMove->m_Agent->enabled());
    const Vector3 paused = position();
    Frames(30);
    EXPECT_EQ(position(), paused);
    EXPECT_EQ(calls.ends, 0);
    // Resumed, the agent walks on, but no routine watches: the move never ends by itself.
    navMove->Resume();
    FramesUntil([&] { return Vector3::Distance(position(), {6, 0, -8}) < 0.1f; }, 10);
    Frames(30);
    EXPECT_TRUE(Near(position(), {6, 0, -8}, 0.1f));
    EXPECT_EQ(calls.ends, 0);

    // Starts over the first move, which is still open. Both walks leave their start circle, so
    // starts reaches 2 while ends stays 0.
    Walk({-4, 0, -8});
    Frames(5);
    navMove->ForceStop();
    EXPECT_FALSE(navMove->m_Agent->enabled());
    // Time enough for the stuck rule, which ends a move after about three seconds, to act if a
    // routine were still watching.
    Frames(120);
    EXPECT_EQ(calls.ends, 0);
    EXPECT_EQ(calls.starts, 2);
}

TEST_F(NavMoveTest, GotoJumpsDuringAWalkAndIsRefusedWhenIdle) {
    // No move is open, so the jump is refused with an error and the actor stays at the staff post.
    navMove->Goto({0, 0, 0});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "寻路已经完成，不能跳转位置"));
    EXPECT_TRUE(Near(position(), {-4, 0, -8}, 0.05f));

    Walk({6, 0, -14});
    Frames(5);
    navMove->Goto({4, 0, -14});
    // The agent is off while the actor is moved by hand and comes back one frame later, to go on
    // towards the same target.
    EXPECT_FALSE(navMove->m_Agent->enabled());
    EXPECT_EQ(position(), Vector3(4, 0, -14));
    Frames(1);
    EXPECT_TRUE(navMove->m_Agent->enabled());
    // 2 m left instead of about 11.
    const int frames = FramesUntil([&] { return calls.ends > 0; }, 10);
    EXPECT_EQ(calls.ends, 1);
    // 2 m at 3 m/s takes about 0.7 s, while the 11 m without the jump would take more than 3.5 s,
    // so this bound tells the two apart.
    EXPECT_LT(frames * park_testing::kFrame, 2.0f);
    EXPECT_TRUE(Near(position(), {6, 0, -14}, 0.1f));
}

TEST_F(NavMoveTest, GetAreaPositionSamplesWithinFiveOrReportsAFarPosition) {
    EXPECT_TRUE(Near(Ridgefell::NavMove::GetAreaPosition({2, 3, 2}), {2, 0, 2}, 0.03f));
    // The terrace is another area; every area counts.
    EXPECT_TRUE(Near(Ridgefell::NavMove::GetAreaPosition({0, -1, 31}), {0, -1.5f, 31}, 0.03f));
    EXPECT_TRUE(log.Messages(LogLevel::Error).empty());
    const Vector3 miss = Ridgefell::NavMove::GetAreaPosition({100, 0, 100});
    // A miss is not reported through the return type, only by coordinates far outside any park and
    // an error in the log, so callers must check before they place something there.
    EXPECT_GT(std::abs(miss.x), 10000000.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "采样失败:(100.00, 0.00, 100.00)"));
}

TEST_F(NavMoveTest, CreateAgentScattersWithinOneAndLandsOnTheMeshWhenItCan) {
    const auto asset = framework::AssetFiles::Parse("Assets/Park/Walker", R"({"$type": "Prefab", "name": "Walker",
        "components": [{"type": "engine::NavMeshAgent"}, {"type": "Ridgefell::NavMove"}]})");
    ASSERT_TRUE(asset);
    auto parent = engine::SceneObject::Create("Tourists");
    // On open ground, and at the rock's middle, where no mesh point lies within 0.5.
    for (const Vector3 given : {Vector3(0, 0, -12), Vector3(6, 0, 0)}) {
        for (int seed = 1; seed <= 20; ++seed) {
            // Seeding twice with the same value makes the draws repeatable: here the test works
            // out the scattered point itself, and below CreateAgent draws the same numbers. Radius
            // first, then angle: the test depends on CreateAgent drawing in that order.
            engine::Random::InitState(seed);
            const float radius = engine::Random::Range(0.0f, 0.5f);
            const float angle = engine::Random::Range(-3.14f, 3.14f);
            const Vector3 scattered = given + Vector3(radius * std::sin(angle), 0, radius * std::cos(angle));
            const engine::NavMeshHit hit = engine::NavWorld::SamplePosition(scattered, 0.5f, 1);

            engine::Random::InitState(seed);
            auto walker = Ridgefell::NavMove::CreateAgent(*asset, given, engine::Quaternion::Euler(0, 90, 0),
                                                          &parent->transform());
            ASSERT_TRUE(walker);
            const Vector3 placed = walker->transform().position();
            // At most 0.5 from the scatter plus 0.5 from the search for a mesh point.
            EXPECT_LE(Vector3::Distance(placed, given), 1.0f);
            // Without a mesh point in reach the actor stays on the scattered point, off the mesh,
            // as can happen at the rock.
            EXPECT_EQ(placed, hit.hit ? hit.position : scattered) << seed;
            EXPECT_EQ(walker->transform().parent(), &parent->transform());
            EXPECT_NEAR(walker->transform().eulerAngles().y, 90.0f, 1e-3f);
            // The agent starts switched off; SetDestination turns it on when a walk begins.
            EXPECT_FALSE(walker->GetComponent<engine::NavMeshAgent>()->enabled());
        }
    }
}

}  // namespace
