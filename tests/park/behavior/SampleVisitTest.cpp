/*
 * Runs whole behaviour trees in the sample park, from StartBehavior through walking and animation
 * to the end of the behaviour. The fixture loads the scene beside the framework objects and fills
 * the script slot with a C++ lambda that plays both phases of the visit tree. One test follows the
 * tourist to the cafe and back to its start; the other builds a small tree by hand and watches a
 * bike's wheels during the walk. Both step frames under a time limit, so a walk that never ends
 * fails the test instead of hanging it.
 */
#include <gtest/gtest.h>

#include "park/behavior/BTManager.h"
#include "park/behavior/TSAction.h"
#include "park/movement/BikeMove.h"
#include "platform/animation/Animator.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "startup/bridge/TSBridge.h"
#include "tests/park/behavior/BehaviorFixture.h"
#include "tests/support/GameCopy.h"

namespace behavior_testing {
namespace {

using engine::TaskStatus;

// The sample park with its behaviour manager and tourist visit tree, on the sample mesh; the
// script task is played here as the bundle plays it.
class SampleVisitTest : public BehaviorFixture {
protected:
    SampleVisitTest() {
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset, testing_support::kParkSceneAsset,
                                              "Assets/_Project_Assets/Behaviors/TouristVisit"});
        // Loaded additively so that the framework objects created by the base fixture stay in
        // place.
        framework::SceneFile::Load(testing_support::kParkSceneAsset, engine::LoadSceneMode::Additive);
        tourist = engine::SceneObject::Find("/Tourist");
        // In the "arrive" phase the script stores the first actor in the tree's variable and
        // succeeds at once, which lets the tree go on. In any other phase it leaves the status
        // alone and ends the visit from its update action.
        Ridgefell::TSBridge::TsScriptAction = [this](std::string, std::shared_ptr<BehaviorLogic::TSAction> task) {
            auto behavior = task->Behavior();
            auto actor = behavior->Info->Actors[0];
            if (task->GetVariable("phase")->GetString() == "arrive") {
                task->GetVariable("actor")->SetObject(actor);
                task->Status = TaskStatus::Success;
            } else {
                // The position has to be noted before the visit ends, because Finish(true, false)
                // puts the actor back.
                arrivedAt = actor->transform().position();
                task->UpdateAction = [behavior](float) { behavior->Finish(true, false); };
            }
        };
        Frames(1);
    }
    // The slot is static and its lambda holds this fixture, so it is cleared before the fixture
    // goes away.
    ~SampleVisitTest() override { Ridgefell::TSBridge::TsScriptAction = nullptr; }

    engine::Handle<engine::SceneObject> tourist;
    engine::Vector3 arrivedAt;
};

TEST_F(SampleVisitTest, TheTouristWalksToTheCafeOnTheMeshAndIsPutBackWhenTheVisitEnds) {
    ASSERT_TRUE(tourist);
    const auto start = tourist->transform().position();
    auto info = InfoFor({tourist});
    // Doubles the speed of 2 that InfoFor sets.
    info->ActorSpeed = 4;
    std::vector<bool> calls;
    auto manager = BehaviorLogic::BTManager::Instance();
    ASSERT_TRUE(manager);
    auto behavior = manager->StartBehavior("Visit", "TouristVisit", info, [&](bool f) { calls.push_back(f); });
    ASSERT_TRUE(behavior);
    std::string state;
    // At most 450 frames, 15 seconds, leaving early once the callback has run. The animator is
    // looked at after each frame because Walk is over by the time the loop ends.
    for (int i = 0; i < 30 * 15 && calls.empty(); ++i) {
        Frames(1);
        if (state.empty() && tourist->GetComponent<engine::Animator>()->currentStateName() == "Walk") state = "Walk";
    }
    // A single false means one unforced end; an empty vector would mean that the time ran out.
    ASSERT_EQ(calls, std::vector<bool>{false});
    EXPECT_EQ(state, "Walk");
    EXPECT_EQ(tourist->GetComponent<engine::Animator>()->currentStateName(), "Idle");
    // Within the random offset (0.5 along x and z) and the arrival distance of the cafe.
    EXPECT_LE(std::abs(arrivedAt.x - 12), 0.7f);
    EXPECT_LE(std::abs(arrivedAt.z - 10), 0.7f);
    // The visit's revert has moved the tourist back, although arrivedAt shows that it had reached
    // the cafe.
    EXPECT_LE((tourist->transform().position() - start).magnitude(), 1e-4f);
    EXPECT_EQ(behavior->name(), "TouristVisit_Tourist");
}

TEST_F(SampleVisitTest, APushedBikeRollsWhileTheNavigationWalkLasts) {
    WriteTree("Assets/Trees/Push", R"({"$type": "TreeAsset", "name": "Push",
        "variables": [{"name": "Actor", "type": "Object", "value": "/Tourist"}],
        "root": {"type": "BehaviorLogic::MoveAction", "fields": {"ActorSelf": {"$shared": "Actor"},
          "Destination": [6, 0, 8], "EPathFindingType": 1, "MoveStartAnimName": "PushBikeWalk"}}})");
    auto bike = engine::SceneObject::Create("Bike");
    bike->transform().SetParent(&tourist->transform());
    bike->AddComponent<engine::Animator>()->SetStates({"Tires_Idle", "Tires_Rotate"});
    bike->AddComponent<Ridgefell::BikeMove>();
    // The state list must include the name the tree gives as MoveStartAnimName.
    tourist->GetComponent<engine::Animator>()->SetStates({"Idle", "PushBikeWalk"});
    auto manager = BehaviorLogic::BTManager::Instance();
    // The manager loaded its configs before this file was written, so the tree is added to its
    // table by hand, under the name StartBehavior will ask for.
    manager->BehaviorItems["Push"] = engine::TreeAsset::Load("Assets/Trees/Push");
    Frames(1);
    auto behavior = manager->StartBehavior("Visit", "Push", InfoFor({tourist}), nullptr);
    const auto wheels = bike->GetComponent<engine::Animator>();
    bool rolled = false;
    for (int i = 0; i < 30 * 10 && behavior->Tree()->IsRunning(); ++i) {
        Frames(1);
        // Once seen, rolling stays noted, since the wheels are expected to be idle again when the
        // walk is over.
        rolled = rolled || wheels->currentStateName() == "Tires_Rotate";
    }
    EXPECT_EQ(behavior->Tree()->ExecutionStatus(), TaskStatus::Success);
    EXPECT_TRUE(rolled);
    EXPECT_EQ(wheels->currentStateName(), "Tires_Idle");
    EXPECT_LE((tourist->transform().position() - engine::Vector3(6, 0, 8)).magnitude(), 0.3f);
}

}  // namespace
}  // namespace behavior_testing
