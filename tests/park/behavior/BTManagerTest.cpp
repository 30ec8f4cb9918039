/*
 * Starts, ends, restarts and pools behaviours through the manager, using a one-task tree that
 * keeps running until a test ends it. StartBehavior hands out an object below the node of its
 * type; Finish, Cancel or StopBehavior ends it and puts it in a pool kept per tree asset, from
 * which later starts are served. The tests watch three channels: the end callback with its force
 * flag, the captured error log and the state of the tree. The probe task's hooks are static, so a
 * test that changes them affects all trees made of that task.
 */
#include <gtest/gtest.h>

#include "park/behavior/BTManager.h"
#include "park/behavior/Snapshots.h"
#include "tests/park/behavior/BehaviorFixture.h"

namespace behavior_testing {
namespace {

using BehaviorLogic::Behavior;
using engine::Handle;
using engine::SceneObject;

constexpr const char* kRunning = R"({"type": "behavior_testing::ProbeTask"})";

class BTManagerTest : public BehaviorFixture {
protected:
    // The tree file has to exist before StartManager, whose single frame loads the configs. The
    // second path has no file on purpose, to provoke the load error.
    BTManagerTest() {
        ProbeTask::onUpdate = [](ProbeTask&) { return engine::TaskStatus::Running; };
        WriteTree("Assets/Trees/walk_config", "Walk", kRunning);
        manager = StartManager({"Visit"}, {"Assets/Trees/walk_config", "Assets/Trees/missing"});
        actorA = SceneObject::Create("Ann");
        actorB = SceneObject::Create("Bo");
    }
    // Notes an end callback as 1 when forced and 0 otherwise, so one vector shows both how many
    // ends were reported and of which kind.
    Handle<Behavior> Start(const Handle<SceneObject>& actor, std::vector<int>* calls = nullptr) {
        return manager->StartBehavior("Visit", "Walk", InfoFor({actor}), [calls](bool forced) {
            if (calls) calls->push_back(forced ? 1 : 0);
        });
    }

    Handle<BehaviorLogic::BTManager> manager;
    Handle<SceneObject> actorA, actorB;
};

TEST_F(BTManagerTest, TreesAreStoredUnderTheirOwnNameAndUnloadableOnesAreLogged) {
    // The key is the name inside the asset, "Walk", not the file name "walk_config"; starting by
    // file name is one of the refused cases below.
    EXPECT_EQ(manager->BehaviorItems.count("Walk"), 1u);
    EXPECT_TRUE(Logged("加载行为树失败: Assets/Trees/missing"));
    EXPECT_TRUE(manager->TypeNode("Visit"));
    EXPECT_EQ(manager->TypeNode("Visit")->transform().parent(), &manager->transform());
}

TEST_F(BTManagerTest, RefusedStartsLogCallBackWithFalseAndGiveNone) {
    const struct {
        std::string type, name, message;
    } cases[] = {
        {"", "Walk", "开始行为错误,type或behaviorName为空"},
        {"Visit", "", "开始行为错误,type或behaviorName为空"},
        {"Ride", "Walk", "开始行为错误,不存在的行为类型:Ride"},
        {"Visit", "walk_config", "开始行为错误,不存在的行为树:walk_config"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        errors.clear();
        std::vector<bool> calls;
        // The callback has already run with false by the time StartBehavior returns, so a caller
        // waiting for the end is not left hanging by a refused start.
        auto behavior = manager->StartBehavior(c.type, c.name, InfoFor({actorA}), [&](bool f) { calls.push_back(f); });
        EXPECT_FALSE(behavior);
        EXPECT_EQ(calls, std::vector<bool>{false});
        EXPECT_TRUE(Logged(c.message));
    }
    // The refusals leave no object behind under the type's node.
    EXPECT_EQ(manager->TypeNode("Visit")->transform().childCount(), 0);
}

TEST_F(BTManagerTest, StartNamesTheObjectAndRunsTheTree) {
    auto behavior = Start(actorA);
    ASSERT_TRUE(behavior);
    EXPECT_EQ(behavior->name(), "Walk_Ann");
    EXPECT_EQ(behavior->transform().parent(), &manager->TypeNode("Visit")->transform());
    Frames(1);
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Running);
    EXPECT_FALSE(behavior->Tree()->startWhenEnabled);
}

TEST_F(BTManagerTest, FinishedBehavioursAreReusedInTheOrderTheyFinished) {
    auto first = Start(actorA);
    auto second = Start(actorB);
    // The pool works first in, first out: second ends before first, so the next start gets second
    // and the one after it gets first, which empties the pool again.
    second->Finish(false, false);
    first->Finish(false, false);
    EXPECT_EQ(manager->PooledCount(first->TreeAsset()), 2);
    auto third = Start(actorA);
    auto fourth = Start(actorB);
    EXPECT_TRUE(third == second);
    EXPECT_TRUE(fourth == first);
    EXPECT_EQ(third->name(), "Walk_Ann");
    EXPECT_FALSE(third->IsFinished());
    EXPECT_EQ(manager->PooledCount(first->TreeAsset()), 0);
}

TEST_F(BTManagerTest, FinishRevertsRootsOnlyWhenAskedAndCallsBackWithTheForceFlag) {
    std::vector<int> calls;
    auto behavior = Start(actorA, &calls);
    actorA->transform().SetPosition({1, 0, 0});
    // The first argument of Finish asks for a revert, the second is the force flag passed to the
    // callback. The snapshot holds x = 1; ending without a revert leaves the actor at 5.
    behavior->Record(actorA, std::make_shared<BehaviorLogic::PositionSnapshot>(actorA));
    actorA->transform().SetPosition({5, 0, 0});
    behavior->Finish(false, false);
    EXPECT_EQ(actorA->transform().position().x, 5);
    EXPECT_FALSE(behavior->Tree()->IsRunning());

    // The kept snapshot is reverted by the next reverting end of the pooled behaviour.
    auto again = Start(actorA, &calls);
    ASSERT_TRUE(again == behavior);
    again->Finish(true, true);
    EXPECT_EQ(actorA->transform().position().x, 1);
    EXPECT_EQ(calls, (std::vector<int>{0, 1}));
}

TEST_F(BTManagerTest, RepeatedEndsOnlyLogAndCancelNeverCallsBack) {
    std::vector<int> calls;
    auto behavior = Start(actorA, &calls);
    behavior->Cancel(true);
    EXPECT_TRUE(calls.empty());
    errors.clear();
    // The behaviour has already ended, so both calls just log. Neither reaches the callback nor
    // pools the object a second time, which would let two starts share it.
    behavior->Finish(true, false);
    behavior->Cancel(false);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(errors, std::vector<std::string>(2, "重复调用BehaviorFinish,行为树名称:Walk"));
    EXPECT_EQ(manager->PooledCount(behavior->TreeAsset()), 1);
}

TEST_F(BTManagerTest, StopBehaviorFinishesRunningOnesAndLogsForPooledOnes) {
    std::vector<int> calls;
    auto running = Start(actorA, &calls);
    auto pooled = Start(actorB, &calls);
    pooled->Finish(false, false);
    errors.clear();
    // Stopping a type also visits its pooled behaviours. The pooled one logs a repeated end, while
    // the running one finishes unforced; the two zeros come from the earlier Finish and from this
    // stop.
    manager->StopBehavior("Visit");
    EXPECT_TRUE(running->IsFinished());
    EXPECT_EQ(calls, (std::vector<int>{0, 0}));
    EXPECT_EQ(errors, std::vector<std::string>{"重复调用BehaviorFinish,行为树名称:Walk"});
}

TEST_F(BTManagerTest, RestartStopsTheTreeAndStartsItAgainAFrameLater) {
    int starts = 0;
    ProbeTask::onStart = [&](ProbeTask&) { ++starts; };
    auto behavior = Start(actorA);
    Frames(1);
    ASSERT_EQ(starts, 1);
    auto info = InfoFor({actorB});
    // The tree stops within the call, the new info is in place after one frame, and the tree is
    // running again by the end of the second, which brings the start count from 1 to 2.
    behavior->Restart(info, true);
    EXPECT_FALSE(behavior->Tree()->IsRunning());
    Frames(1);
    EXPECT_TRUE(behavior->Info == info);
    Frames(1);
    EXPECT_TRUE(behavior->Tree()->IsRunning());
    EXPECT_EQ(starts, 2);
}

TEST_F(BTManagerTest, FinishingFromInsideATaskStepIsSafe) {
    const struct {
        const char* step;
        bool inStart;
    } cases[] = {{"start", true}, {"update", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        int updates = 0;
        std::vector<int> calls;
        auto behavior = Start(actorA, &calls);
        // The hook needs the behaviour's handle, so the behaviour is started first and the hooks
        // are installed afterwards.
        auto finish = [behavior](ProbeTask&) { behavior->Finish(true, false); };
        ProbeTask::onStart = c.inStart ? std::function<void(ProbeTask&)>(finish) : nullptr;
        ProbeTask::onUpdate = [&, finish](ProbeTask& task) {
            ++updates;
            if (!c.inStart) finish(task);
            return engine::TaskStatus::Running;
        };
        behavior->Tree()->EnableBehavior();
        Frames(3);
        EXPECT_EQ(calls, std::vector<int>{0});
        // Ending in the start step prevents the update altogether. Ending in the update step lets
        // that update return, but its Running answer does not keep the tree alive, so the count
        // stays at 1 over three frames.
        EXPECT_EQ(updates, c.inStart ? 0 : 1);
        EXPECT_FALSE(behavior->Tree()->IsRunning());
        // The next case starts its behaviour before installing its own hooks, so the old ones,
        // which hold the previous behaviour, must be gone by then.
        ProbeTask::onStart = nullptr;
        ProbeTask::onUpdate = [](ProbeTask&) { return engine::TaskStatus::Running; };
    }
}

TEST_F(BTManagerTest, AFinishCallbackMayStartAnotherBehaviourOfTheSameTree) {
    Handle<Behavior> next;
    auto first = manager->StartBehavior("Visit", "Walk", InfoFor({actorA}),
                                        [&](bool) { next = Start(actorB); });
    // The callback runs before first is back in the pool. The nested start therefore gets another
    // object, and first is pooled afterwards, giving a count of 1.
    first->Finish(true, false);
    ASSERT_TRUE(next);
    EXPECT_FALSE(next == first);
    EXPECT_EQ(manager->PooledCount(first->TreeAsset()), 1);
}

}  // namespace
}  // namespace behavior_testing
