/*
 * Exercises the behaviour tasks as a tree runs them: sub-behaviours, script tasks, straight walks
 * and the lookup of scene objects by path. Trees are written as JSON files before the manager
 * starts, since it loads them in its first frame, and are then driven frame by frame. Probe hooks
 * and the script slot let a test see inside a running task and decide when it ends. How an end
 * travels is the common thread: from the children to the parent, from a forced parent to its
 * children, and from a lost actor to the callback.
 */
#include <gtest/gtest.h>

#include "park/behavior/BTActionBase.h"
#include "park/behavior/Snapshots.h"
#include "park/behavior/TSAction.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Time.h"
#include "startup/bridge/TSBridge.h"
#include "tests/park/behavior/BehaviorFixture.h"

namespace behavior_testing {
namespace {

using BehaviorLogic::Behavior;
using engine::Handle;
using engine::SceneObject;
using engine::TaskStatus;

class TaskTest : public BehaviorFixture {
protected:
    // The slot is static and a test's lambda refers to that test's local variables, so it must not
    // outlive the test.
    ~TaskTest() override { Ridgefell::TSBridge::TsScriptAction = nullptr; }
};

TEST_F(TaskTest, SubBehavioursStartApartAndTheParentSucceedsTheFrameAfterTheLastEnds) {
    WriteTree("Assets/Trees/Child", "Child", R"({"type": "behavior_testing::ProbeTask"})");
    WriteTree("Assets/Trees/Parent", "Parent",
              R"({"type": "BehaviorLogic::SubBehaviorAction",
                  "fields": {"TreeAsset": {"$tree": "Assets/Trees/Child"}, "InterVal": 0.5}})");
    std::vector<float> startTimes;
    std::vector<Handle<Behavior>> subs;
    // The child tree alone contains a ProbeTask, so this hook sees the sub-behaviours in the order
    // they start, not the parent.
    ProbeTask::onStart = [&](ProbeTask& task) {
        startTimes.push_back(engine::Time::time());
        subs.push_back(task.sceneObject().GetComponent<Behavior>());
    };
    ProbeTask::onUpdate = [](ProbeTask&) { return TaskStatus::Running; };
    auto manager = StartManager({"Visit"}, {"Assets/Trees/Parent"});
    auto info = InfoFor({SceneObject::Create("A"), SceneObject::Create("B"), SceneObject::Create("C")});
    info->Serial = 7;
    info->Category = "Cafe";
    // Set so that the check below can tell that the sub-behaviours do not take it over, unlike
    // Serial and Category.
    info->CustomAction = [](bool) {};
    auto parent = manager->StartBehavior("Visit", "Parent", info, nullptr);
    // Three starts 0.5 seconds apart need about one second; 60 frames allow two.
    for (int i = 0; i < 60 && subs.size() < 3; ++i) Frames(1);
    ASSERT_EQ(subs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(startTimes[i] - startTimes[0], 0.5f * static_cast<float>(i), 0.05f);
        EXPECT_TRUE(subs[i]->Parent == parent);
        EXPECT_EQ(subs[i]->SubIndex(), i);
        // Sub-behaviours share the parent's snapshot agent instead of having their own, while the
        // actors are split up, one for each in index order.
        EXPECT_TRUE(subs[i]->SnapshotAgent == parent->SnapshotAgent);
        EXPECT_EQ(subs[i]->Info->Serial, 7);
        EXPECT_EQ(subs[i]->Info->Category, "Cafe");
        EXPECT_FALSE(subs[i]->Info->CustomAction);
        ASSERT_EQ(subs[i]->Info->Actors.size(), 1u);
        EXPECT_TRUE(subs[i]->Info->Actors[0] == info->Actors[static_cast<std::size_t>(i)]);
        EXPECT_EQ(subs[i]->transform().parent(), &parent->transform());
    }
    subs[0]->Finish(false, false);
    // A forced end counts as an end just like a normal one, but with the third sub-behaviour still
    // running the parent keeps waiting.
    subs[1]->ForceFinish();
    Frames(2);
    EXPECT_EQ(parent->Tree()->ExecutionStatus(), TaskStatus::Running);
    subs[2]->Finish(false, false);
    // The last end does not change the parent within the call; its task notices on the next frame.
    EXPECT_EQ(parent->Tree()->ExecutionStatus(), TaskStatus::Running);
    Frames(1);
    EXPECT_EQ(parent->Tree()->ExecutionStatus(), TaskStatus::Success);
}

TEST_F(TaskTest, ForceFinishReachesEverySubBehaviourOnce) {
    WriteTree("Assets/Trees/Child", "Child", R"({"type": "behavior_testing::ProbeTask"})");
    WriteTree("Assets/Trees/Parent", "Parent",
              R"({"type": "BehaviorLogic::SubBehaviorAction",
                  "fields": {"TreeAsset": {"$tree": "Assets/Trees/Child"}, "InterVal": 0}})");
    ProbeTask::onUpdate = [](ProbeTask&) { return TaskStatus::Running; };
    auto manager = StartManager({"Visit"}, {"Assets/Trees/Parent"});
    std::vector<bool> calls;
    auto parent = manager->StartBehavior("Visit", "Parent",
                                         InfoFor({SceneObject::Create("A"), SceneObject::Create("B"), SceneObject::Create("C")}),
                                         [&](bool forced) { calls.push_back(forced); });
    // With no interval, ten frames are ample for all three to start.
    Frames(10);
    ASSERT_EQ(parent->transform().childCount(), 3);
    parent->ForceFinish();
    // The parent's callback runs once, with true, although three sub-behaviours end along with it.
    EXPECT_EQ(calls, std::vector<bool>{true});
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(parent->transform().GetChild(i)->sceneObject().GetComponent<Behavior>()->IsFinished());
}

TEST_F(TaskTest, FindSceneObjectPaths) {
    auto root = SceneObject::Create("Hidden");
    auto child = SceneObject::Create("Deep");
    child->transform().SetParent(&root->transform());
    // Switching off the root makes the child inactive in the scene too, so both lookups below have
    // to reach inactive objects.
    root->SetActive(false);
    auto slashed = SceneObject::Create("/Odd");
    const struct {
        std::string path;
        Handle<SceneObject> expected;
    } cases[] = {
        {"Hidden/Deep", child},  // inactive root and child
        {"Hidden", root},        // no slash: searched among the roots, inactive ones too
        {"/Odd", slashed},       // a leading slash is part of a root's name
        {"/Hidden", {}},
        {"Nowhere/Deep", {}},
        {"Hidden/Nowhere", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_TRUE(BehaviorLogic::BTActionBase::FindSceneObject(c.path) == c.expected);
    }
}

TEST_F(TaskTest, ScriptTaskHandsItselfToTheSlotAndAnswersTheStatusTheScriptSets) {
    WriteTree("Assets/Trees/Script", "Script",
              R"({"type": "BehaviorLogic::TSAction", "fields": {"ScriptName": "Wave",
                  "Variables": [{"name": "speed", "type": "Float", "value": 1},
                                {"name": "angle", "type": "Int", "value": 2},
                                {"name": "speed", "type": "Float", "value": 3}]}})");
    auto manager = StartManager({"Visit"}, {"Assets/Trees/Script"});
    std::vector<std::string> names;
    std::shared_ptr<BehaviorLogic::TSAction> kept;
    float total = 0;
    Ridgefell::TSBridge::TsScriptAction = [&](std::string name, std::shared_ptr<BehaviorLogic::TSAction> task) {
        names.push_back(name);
        kept = task;
        task->UpdateAction = [&total](float dt) { total += dt; };
    };
    auto behavior = manager->StartBehavior("Visit", "Script", InfoFor({SceneObject::Create("A")}), nullptr);
    Frames(3);
    ASSERT_EQ(names, std::vector<std::string>{"Wave"});
    // "speed" is listed twice, with 1 and then 3; the later entry wins. An unknown name gives an
    // empty result instead of an error.
    EXPECT_EQ(kept->GetVariable("speed")->GetFloat(), 3);
    EXPECT_FALSE(kept->GetVariable("none"));
    // The slot is called once per run, and the update action already runs in that same frame, so
    // three frames add up to 3/30 = 0.1 seconds.
    EXPECT_NEAR(total, 3 * kFrame, 1e-4);
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), TaskStatus::Running);
    // The script answers by writing the status, which the tree picks up at its next update.
    kept->Status = TaskStatus::Success;
    Frames(1);
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), TaskStatus::Success);

    // A new run has a new task object: nothing of the last run carries over.
    auto previous = kept;
    behavior->Finish(false, false);
    manager->StartBehavior("Visit", "Script", InfoFor({SceneObject::Create("B")}), nullptr);
    Frames(1);
    // previous still holds the old task, so a new one cannot happen to get the same address and
    // the comparison is reliable.
    EXPECT_NE(kept, previous);
    EXPECT_EQ(kept->Status, TaskStatus::Running);
}

TEST_F(TaskTest, StraightWalksArriveAndAMissingActorEndsTheBehaviourByForce) {
    const struct {
        const char* kind;
        // Whether the walker is expected to turn towards its destination.
        bool turns;
    } cases[] = {{"Direct", true}, {"DirectNoTowards", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        WriteTree(std::string("Assets/Trees/") + c.kind,
                  R"({"$type": "TreeAsset", "name": ")" + std::string(c.kind) + R"(",
                      "variables": [{"name": "Actor", "type": "Object", "value": "Walker"}],
                      "root": {"type": "BehaviorLogic::MoveAction", "fields": {
                        "ActorSelf": {"$shared": "Actor"}, "Destination": [1, 0, 0],
                        "EPathFindingType": ")" + c.kind + R"(", "MoveStartAnimName": ""}}})");
    }
    auto walker = SceneObject::Create("Walker");
    walker->transform().SetRotation(engine::Quaternion::Euler({0, 180, 0}));
    auto manager = StartManager({"Visit"}, {"Assets/Trees/Direct", "Assets/Trees/DirectNoTowards"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        walker->transform().SetPosition({0, 0, 0});
        // At 180 degrees about y the forward vector has no x part. Walking towards +x brings it
        // near 1 when the walker turns and leaves it near 0 when it does not, so 0.5 separates the
        // two.
        walker->transform().SetRotation(engine::Quaternion::Euler({0, 180, 0}));
        auto behavior = manager->StartBehavior("Visit", c.kind, InfoFor({walker}), nullptr);
        int frames = 0;
        while (behavior->Tree()->IsRunning() && frames < 60) {
            Frames(1);
            ++frames;
        }
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), TaskStatus::Success);
        EXPECT_NEAR(frames * kFrame, 0.5f, 0.1f);  // 1 unit at speed 2
        EXPECT_LE((walker->transform().position() - engine::Vector3(1, 0, 0)).magnitude(), 0.1f);
        EXPECT_EQ(walker->transform().forward().x > 0.5f, c.turns);
        // Ends without a revert; the next case sets the walker's position and rotation itself.
        behavior->Finish(false, false);
    }

    std::vector<bool> calls;
    auto behavior = manager->StartBehavior("Visit", "Direct", InfoFor({walker}), [&](bool f) { calls.push_back(f); });
    behavior->Record(walker, std::make_shared<BehaviorLogic::PositionSnapshot>(walker));
    // From x = -5 to 1 is 6 units, or 3 seconds at speed 2, so the walk is certainly still under
    // way when the walker is destroyed two frames later.
    walker->transform().SetPosition({-5, 0, 0});
    Frames(2);
    engine::DestroyImmediate(walker);
    errors.clear();
    Frames(1);
    // On the next frame the task finds its actor gone, logs the variable's name and ends the
    // behaviour by force, hence the single true. The snapshot recorded for the destroyed walker
    // does not get in the way of that end.
    EXPECT_EQ(calls, std::vector<bool>{true});
    EXPECT_TRUE(Logged("行为节点为空,ActorSelf:Actor"));
    EXPECT_TRUE(behavior->IsFinished());
}

}  // namespace
}  // namespace behavior_testing
