/*
 * Exercises tasks that act beyond their own tree, such as undoing an actor's changes at the end,
 * reserving a place or playing a timeline, and beside them a plain integer lookup. Where a revert
 * is tested, a snapshot task runs first, the probe task's hook then disturbs the actor, and the
 * finish task has to bring the saved state back. The hooks are static and must be set before the
 * run that uses them. Other tests start several named trees together, then begin them one at a
 * time and read status, captures or scene objects.
 */
#include <gtest/gtest.h>

#include "park/placeholder/PlaceholderManager.h"
#include "park/placeholder/SceneManagers.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"
#include "platform/timeline/TimelinePlayer.h"
#include "tests/park/tasks/TaskLibraryFixture.h"

namespace task_testing {
namespace {

using engine::Handle;
using engine::SceneObject;
using engine::TaskStatus;

class FlowActionsTest : public TaskLibraryFixture {};

TEST_F(FlowActionsTest, FinishRevertsAndReportsAnUnforcedEnd) {
    std::vector<bool> finishes;
    auto info = Area("Cafe", 1, "");
    auto actor = info->Actors.front();
    // The hook moves the actor after its position was saved, because `kHold` stands between the
    // snapshot and the finish in the sequence. Without the move, the position check below would
    // hold even if nothing were reverted.
    behavior_testing::ProbeTask::onStart = [&](behavior_testing::ProbeTask&) { actor->transform().SetPosition({5, 0, 5}); };
    const auto behavior = Run(R"([{"name": "Actor", "type": "Object"}])",
                              R"({"type": "BehaviorLogic::GetActorAction",
                                  "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},
                                 {"type": "BehaviorLogic::SnapshotAction",
                                  "fields": {"Actor": {"$shared": "Actor"}, "Position": true}},)" +
                                  kHold + R"(, {"type": "BehaviorLogic::FinishAction"}, )" + CaptureOf("Object", "Actor"),
                              info, 1, [&](bool forced) { finishes.push_back(forced); });
    // Reported once, with false for an end that wasn't forced. The capture behind the finish task
    // records nothing, so the sequence doesn't go on after it.
    EXPECT_EQ(finishes, (std::vector<bool>{false}));
    EXPECT_TRUE(CaptureObject::seen.empty());
    EXPECT_EQ(actor->transform().position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(behavior->IsFinished());
}

// The walker's spline follower is paused when the behaviour reverts; an actor without one is
// named in the log and its other snapshots are still taken.
TEST_F(FlowActionsTest, RevertPausesTheActorsSplineFollower) {
    const auto snapshot = std::string(R"({"type": "BehaviorLogic::GetActorAction",
                                          "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},
                                         {"type": "BehaviorLogic::SnapshotAction",
                                          "fields": {"Actor": {"$shared": "Actor"}, "SplineFollow": true, "Position": true}},)");
    auto info = Area("Cafe", 1, "");
    auto actor = info->Actors.front();
    auto road = SceneObject::Create("Road");
    // Makes a straight road of 100 units along x. The follower must still be on its way when the
    // revert comes, or pausing it would show nothing.
    for (const engine::Vector3& at : {engine::Vector3(0, 0, 0), engine::Vector3(100, 0, 0)}) {
        auto waypoint = SceneObject::Create("Waypoint");
        waypoint->transform().SetParent(&road->transform());
        waypoint->transform().SetPosition(at);
    }
    auto follower = actor->AddComponent<engine::PathFollower>();
    follower->SetPath(road->AddComponent<engine::WaypointPath>());
    behavior_testing::ProbeTask::onStart = [&](behavior_testing::ProbeTask&) { follower->StartMove(); };
    Run(R"([{"name": "Actor", "type": "Object"}])", snapshot + kHold + R"(, {"type": "BehaviorLogic::FinishAction"})", info, 3);
    // A paused follower keeps its tween without playing it, which sets it apart from one whose
    // tween was removed. Two more frames at the same position confirm that the actor has stopped.
    EXPECT_TRUE(follower->hasTween());
    EXPECT_FALSE(follower->isPlaying());
    const auto stoppedAt = actor->transform().position();
    Frames(2);
    EXPECT_EQ(actor->transform().position(), stoppedAt);

    auto walker = Area("Cafe", 1, "");
    // Replaces the first hook, which would otherwise start the first follower again. The same
    // snapshot task that logs the missing follower also saves the position, as the return from (5,
    // 0, 5) to the origin shows.
    behavior_testing::ProbeTask::onStart = [&](behavior_testing::ProbeTask&) {
        walker->Actors.front()->transform().SetPosition({5, 0, 5});
    };
    Run(R"([{"name": "Actor", "type": "Object"}])", snapshot + kHold + R"(, {"type": "BehaviorLogic::FinishAction"})", walker, 2);
    EXPECT_EQ(errors, (std::vector<std::string>{"Tourist has no spline follower"}));
    EXPECT_EQ(walker->Actors.front()->transform().position(), engine::Vector3(0, 0, 0));
}

TEST_F(FlowActionsTest, PlaceholderPlacesGetsAndRemovesTheActor) {
    auto info = Area("Cafe", 2, "Table");
    const auto actor = info->Actors.front();
    const auto variables = R"([{"name": "Actor", "type": "Object"}, {"name": "Found", "type": "Object"}])";
    const auto getActor = std::string(R"({"type": "BehaviorLogic::GetActorAction",
                                          "fields": {"Param": {"Type": "Actor"}, "Actor": {"$shared": "Actor"}}},)");
    // Variables belong to a tree, so Place and Remove both fetch the actor anew. Get doesn't: its
    // Found starts without a value and has to be filled by the placeholder, under the key that
    // Place used.
    StartTrees({{"Place", variables,
                 getActor + R"({"type": "BehaviorLogic::PlaceholderAction",
                                "fields": {"Type": "Place", "Key": "Seat1", "Actor": {"$shared": "Actor"}}})"},
                {"Get", variables,
                 R"({"type": "BehaviorLogic::PlaceholderAction",
                     "fields": {"Type": "Get", "Key": "Seat1", "Actor": {"$shared": "Found"}}},)" +
                     CaptureOf("Object", "Found")},
                {"Remove", variables,
                 getActor + R"({"type": "BehaviorLogic::PlaceholderAction",
                                "fields": {"Type": "Remove", "Key": "Seat1", "Actor": {"$shared": "Actor"}}})"}});
    SceneObject::Create("Managers")->AddComponent<Ridgefell::SceneManagers>();
    const auto manager = Ridgefell::PlaceholderManager::GetInstance();
    ASSERT_TRUE(manager);
    // The three trees must begin in this order and on the same area: the count is 1 after Place
    // and 0 after Remove, and Get runs between them while the seat is taken.
    Begin("Place", info);
    EXPECT_EQ(manager->GetAreaPlaceCount("Cafe", 2, "Table"), 1);
    Begin("Get", info);
    ASSERT_EQ(CaptureObject::seen.size(), 1u);
    EXPECT_TRUE(CaptureObject::seen[0] == actor);
    Begin("Remove", info);
    EXPECT_EQ(manager->GetAreaPlaceCount("Cafe", 2, "Table"), 0);
}

TEST_F(FlowActionsTest, IntDictionaryMapsKeysToValues) {
    struct Case {
        const char* name;
        const char* keys;
        const char* values;
        int input;
        TaskStatus status;
        int output;  // -1: left as it was
    };
    // Without keys the input is an index: 0 gives 7, 2 gives 9, and 3 is outside the three values.
    // With keys the first match decides, so 5 gives 1 and not 2. The shared key holds 4 and pairs
    // with 1. In the last case 2 is the second key, but there is no second value, so the lookup
    // fails.
    const std::vector<Case> cases = {
        {"Implicit", "[]", "[7, 8, 9]", 0, TaskStatus::Success, 7},
        {"ImplicitLast", "[]", "[7, 8, 9]", 2, TaskStatus::Success, 9},
        {"ImplicitOutside", "[]", "[7, 8, 9]", 3, TaskStatus::Failure, -1},
        {"FirstPairingWins", "[5, 5, 6]", "[1, 2, 3]", 5, TaskStatus::Success, 1},
        {"SharedKey", R"([{"$shared": "Key"}, 6])", "[1, 2]", 4, TaskStatus::Success, 1},
        {"MoreKeysThanValues", "[1, 2, 3]", "[10]", 2, TaskStatus::Failure, -1},
    };
    std::vector<Tree> trees;
    for (const auto& c : cases)
        trees.push_back({c.name,
                         R"([{"name": "Key", "type": "Int", "value": 4}, {"name": "Out", "type": "Int", "value": -1}])",
                         std::string(R"({"type": "IntDictionary", "fields": {"keys": )") + c.keys + R"(, "values": )" +
                             c.values + R"(, "input": )" + std::to_string(c.input) +
                             R"(, "ouput": {"$shared": "Out"}}},)" + CaptureOf("Int", "Out")});
    StartTrees(trees);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CaptureInt::seen.clear();
        const auto behavior = Begin(c.name, Area("Cafe", 1, ""));
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), c.status);
        // A failed lookup stops the sequence before the capture, so nothing is recorded and the -1
        // in those rows is never compared.
        EXPECT_EQ(CaptureInt::seen, c.status == TaskStatus::Success ? std::vector<int>{c.output} : std::vector<int>{});
    }
}

TEST_F(FlowActionsTest, TimelinePlaysARandomAssetBoundToTheOwner) {
    // The tree below lists this asset alone, so the random pick can only be Wave. Its outputs are
    // a marker track at index 0, which stays unbound, and two animation tracks at 1 and 2, which
    // are bound to the owner.
    WriteTree("Assets/Timelines/Wave.playable", R"({"$type": "TimelineAsset", "name": "Wave", "duration": 2,
        "outputs": [{"name": "Markers", "kind": "marker"},
                    {"name": "Body", "kind": "animation", "clips": [{"start": 0, "duration": 2, "state": "Wave"}]},
                    {"name": "Arm", "kind": "animation", "clips": [{"start": 0, "duration": 2, "state": "Wave"}]}]})");
    auto owner = SceneObject::Create("Owner");
    StartTrees({{"Play", R"([{"name": "Owner", "type": "Object", "value": "Owner"}])",
                 R"({"type": "TimeLineAction", "fields": {"Owner": {"$shared": "Owner"},
                     "TimelineAssets": [{"$asset": "Assets/Timelines/Wave.playable"}]}})"},
                {"Empty", "[]", R"({"type": "TimeLineAction", "fields": {"TimelineAssets": []}})"}});
    const auto played = Begin("Play", Area("Cafe", 1, ""));
    EXPECT_EQ(played->Tree()->ExecutionStatus(), TaskStatus::Success);
    const auto director = owner->GetComponent<engine::TimelinePlayer>();
    // The test adds no player to the owner, so finding one means that the task did.
    ASSERT_TRUE(director);
    EXPECT_TRUE(director->isGraphValid());
    EXPECT_EQ(director->playableAsset()->name(), "Wave");
    EXPECT_FALSE(director->GetGenericBinding(0));
    for (int output : {1, 2}) EXPECT_TRUE(director->GetGenericBinding(output) == owner);

    const auto empty = Begin("Empty", Area("Cafe", 1, ""));
    EXPECT_EQ(empty->Tree()->ExecutionStatus(), TaskStatus::Success);
    // Without an Owner field the player sits on the behaviour's own object. It is there even with
    // no asset to play, but has no valid graph, and the task still succeeds.
    const auto own = empty->sceneObject().GetComponent<engine::TimelinePlayer>();
    ASSERT_TRUE(own);
    EXPECT_FALSE(own->isGraphValid());
}

}  // namespace
}  // namespace task_testing
