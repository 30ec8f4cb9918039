// Navigation agents in the crowd on the sample park's ground: joining where they stand, moving
// to destinations with their transforms following, and the frame stage the crowd steps in.

#include <gtest/gtest.h>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshLoader.h"
#include "platform/navigation/NavWorld.h"
#include "tests/support/GameCopy.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::NavMeshAgent;
using engine::NavWorld;
using engine::Vector3;
using engine::testing_support::Near;

class NavMeshAgentTest : public ::testing::Test {
protected:
    // The game copy must be in place before the mesh is loaded, as the loader reads the asset from
    // it. The mesh is set last but before any agent exists, so agents can join as soon as they are
    // made.
    NavMeshAgentTest() {
        engine::ResetEngine();
        engine::Log::SetEcho(false);
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset});
        NavWorld::SetMesh(engine::NavMeshLoader::Load(testing_support::kParkGroundAsset, {}));
    }
    // The mesh and the log echo are global, so both are put back for the tests that follow.
    ~NavMeshAgentTest() override {
        engine::ResetEngine();
        NavWorld::SetMesh(nullptr);
        engine::Log::SetEcho(true);
    }
    // The position is set before the component is added, because an agent joins the mesh where its
    // object stands at that moment.
    engine::Handle<NavMeshAgent> MakeAgent(const Vector3& at) {
        auto object = engine::SceneObject::Create("Walker");
        object->transform().SetPosition(at);
        return object->AddComponent<NavMeshAgent>();
    }
    // Frames of 1/30 s until `done` or `seconds` ran out; the frames taken.
    template <class Done>
    int RunUntil(Done done, float seconds) {
        int frames = 0;
        // `done` is tested before each step, so a condition that already holds takes no frames. A
        // predicate that is always false runs the whole time: 0.5 s gives 15 frames. Running out
        // of time is not reported as a failure, so callers check the result themselves.
        while (!done() && frames < seconds * 30) {
            driver.Step(1.0f / 30);
            ++frames;
        }
        return frames;
    }

    testing_support::TempFolder folder;
    engine::FrameDriver driver;
};

TEST_F(NavMeshAgentTest, WalksToItsDestinationAroundTheRockAndTheTransformFollows) {
    auto agent = MakeAgent({0, 0.3f, 0});
    ASSERT_TRUE(agent->isOnNavMesh());
    // Joining puts the object on the mesh.
    EXPECT_NEAR(agent->transform().position().y, 0.0f, 0.03f);
    // The straight line from the origin to this point crosses the rock, so the agent can only
    // arrive by a detour.
    const Vector3 target(12, 0, 0);  // behind the rock (x 4 to 8, z -4 to 4)
    ASSERT_TRUE(agent->SetDestination(target));
    RunUntil([&] { return Vector3::Distance(agent->transform().position(), target) < 0.1f; }, 20);
    EXPECT_TRUE(Near(agent->transform().position(), target, 0.1f));
}

TEST_F(NavMeshAgentTest, RefusesDestinationsOffTheMeshAndWhenNotOnIt) {
    auto agent = MakeAgent({0, 0, 0});
    EXPECT_FALSE(agent->SetDestination({100, 0, 100}));  // no polygon near the target
    EXPECT_TRUE(agent->SetDestination({-9, 0, 9}));      // the pond's island: a partial path is fine

    // A stray agent is still a valid component: it refuses destinations and reports no velocity
    // until Warp brings it onto the mesh.
    auto stray = MakeAgent({100, 0, 100});
    EXPECT_FALSE(stray->isOnNavMesh());
    EXPECT_FALSE(stray->SetDestination({0, 0, 0}));
    EXPECT_EQ(stray->velocity(), Vector3::zero);
    EXPECT_TRUE(stray->Warp({1, 0, 1}));  // warped to the ground, it joins
    EXPECT_TRUE(stray->isOnNavMesh());
}

TEST_F(NavMeshAgentTest, PathCornersLeadAroundTheRockFromTheAgentToTheTarget) {
    auto agent = MakeAgent({0, 0, 0});
    std::vector<Vector3> corners;
    ASSERT_TRUE(agent->CalculatePath({12, 0, 0}, corners));
    // Start, at least one bend and the target. Two corners would mean a straight line through the
    // rock.
    ASSERT_GE(corners.size(), 3u);
    EXPECT_TRUE(Near(corners.front(), agent->transform().position(), 0.05f));
    EXPECT_TRUE(Near(corners.back(), {12, 0, 0}, 0.1f));
    // The first and last corners are the agent and the target, checked above; only the bends
    // between them are tested against the rock.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        const Vector3& corner = corners[i];
        // The box is the rock shrunk by 0.05 on each side, so a corner lying on its edge is not
        // counted as inside.
        const bool inRock = corner.x > 4.05f && corner.x < 7.95f && corner.z > -3.95f && corner.z < 3.95f;
        EXPECT_FALSE(inRock) << corner.x << ", " << corner.z;
    }
    // The island is out of reach: the path ends on the near shore.
    ASSERT_TRUE(agent->CalculatePath({-9, 0, 9}, corners));
    EXPECT_FALSE(Near(corners.back(), {-9, 0, 9}, 0.5f));

    EXPECT_FALSE(agent->CalculatePath({100, 0, 100}, corners));
    // `corners` still held the path to the shore, so this shows that a failed call empties the
    // list.
    EXPECT_TRUE(corners.empty());
    auto stray = MakeAgent({100, 0, 100});
    EXPECT_FALSE(stray->CalculatePath({0, 0, 0}, corners));
}

TEST_F(NavMeshAgentTest, DisabledAgentLeavesTheCrowdAndMovesFreely) {
    auto agent = MakeAgent({0, 0, 0});
    ASSERT_TRUE(agent->SetDestination({10, 0, -10}));
    // One frame under way, so that the agent is disabled in the middle of its walk.
    driver.Step(1.0f / 30);
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->Warp({1, 0, 1}));
    agent->transform().SetPosition({50, 7, 50});
    // For 15 frames the crowd must not write to the transform. The point is far off the mesh and 7
    // m up, so any pull back to the ground would show.
    RunUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(Near(agent->transform().position(), {50, 7, 50}));
    // Enabled again where the ground is, it walks on to its destination.
    agent->transform().SetPosition({0, 0, 0});
    // No new destination is given: the one set before disabling must survive and be taken up
    // again.
    agent->SetEnabled(true);
    RunUntil([&] { return Vector3::Distance(agent->transform().position(), {10, 0, -10}) < 0.1f; }, 20);
    EXPECT_TRUE(Near(agent->transform().position(), {10, 0, -10}, 0.1f));
}

TEST_F(NavMeshAgentTest, StoppedAgentHoldsItsDestinationUntilReleased) {
    auto agent = MakeAgent({0, 0, -10});
    ASSERT_TRUE(agent->SetDestination({0, 0, -16}));
    // The destination is set first and then held back; releasing the agent below must be enough to
    // make it walk, without a second SetDestination.
    agent->SetIsStopped(true);
    RunUntil([] { return false; }, 1);
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {0, 0, -10}), 0.05f);
    agent->SetIsStopped(false);
    RunUntil([&] { return Vector3::Distance(agent->transform().position(), {0, 0, -16}) < 0.1f; }, 10);
    EXPECT_TRUE(Near(agent->transform().position(), {0, 0, -16}, 0.1f));
}

TEST_F(NavMeshAgentTest, SpeedBoundsTheWalk) {
    auto agent = MakeAgent({-15, 0, -15});
    agent->SetSpeed(2.0f);
    ASSERT_TRUE(agent->SetDestination({15, 0, -15}));
    RunUntil([] { return false; }, 3);
    // 3 s at no more than 2 m/s.
    EXPECT_LE(Vector3::Distance(agent->transform().position(), {-15, 0, -15}), 6.05f);
    // The lower bound shows that the agent really walked, with room left for getting up to speed.
    // The target is 30 m away, so it cannot have arrived and stopped within the 3 s.
    EXPECT_GT(Vector3::Distance(agent->transform().position(), {-15, 0, -15}), 4.0f);
    agent->SetVelocity(Vector3::zero);
    EXPECT_EQ(agent->velocity(), Vector3::zero);
}

// The crowd steps after the routines and before late update.
class PositionWatcher : public engine::Component {
public:
    Vector3 inRoutine;
    Vector3 inLateUpdate;

protected:
    // The routine and late update each sample the same transform once per frame, one on either
    // side of the crowd's step.
    void Start() override { StartRoutine(Watch()); }
    void LateUpdate() override { inLateUpdate = transform().position(); }

private:
    engine::Routine Watch() {
        while (true) {
            // Overwritten on every resume, so after a frame it holds the position from before that
            // frame's crowd step.
            inRoutine = transform().position();
            co_await engine::NextFrame{};
        }
    }
};

TEST_F(NavMeshAgentTest, CrowdStepsBetweenRoutinesAndLateUpdate) {
    auto agent = MakeAgent({0, 0, -10});
    auto watcher = agent->sceneObject().AddComponent<PositionWatcher>();
    ASSERT_TRUE(agent->SetDestination({0, 0, -16}));
    // The agent must be walking by the next frame and not yet at its target, or the two positions
    // compared below would be equal.
    RunUntil([] { return false; }, 0.5f);
    const Vector3 before = watcher->inLateUpdate;
    driver.Step(1.0f / 30);
    // The routine still sees where the last frame ended, while late update already sees the new
    // position. If the crowd stepped before the routines, this check would fail; if it stepped
    // after late update, the next one would.
    EXPECT_EQ(watcher->inRoutine, before);
    EXPECT_NE(watcher->inLateUpdate, before);
    EXPECT_EQ(watcher->inLateUpdate, agent->transform().position());
}

}  // namespace
