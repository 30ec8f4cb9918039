// The tree task that rides the area's ride: the ride manager and speed come from the callback
// hub, "Wingsuiting" starts the wingsuit jump (no bike) and any other area a bike ride with the
// finish callback alone; the task runs until that callback.

#include <gtest/gtest.h>

#include "park/behavior/BTManager.h"
#include "startup/bridge/TSBridge.h"
#include "startup/entry/GameEntry.h"
#include "tests/park/ride/RideFixture.h"

namespace ride_test {
namespace {

class RideActionTest : public RideTest {
protected:
    RideActionTest() {
        engine::SceneObject::Create("GameEntry")->AddComponent<Ridgefell::GameEntry>();
        Write("Assets/Trees/Ride", R"({"$type": "TreeAsset", "name": "Ride",
            "root": {"type": "engine::Sequence", "children": [{"type": "RideAction"}, {"type": "RideAction"}]}})");
        ride->TimelinePaths = {Fragment("Track1", 1.0, {}), Fragment("Track2", 1.0, {})};
        Ridgefell::TSBridge::RideManagerFunc = [this](std::string category, int serial) {
            calls.push_back("ride " + category + " " + std::to_string(serial));
            return ride;
        };
        Ridgefell::TSBridge::TimelineSpeedFunc = [](std::string, int) { return 2.0f; };
        manager = engine::SceneObject::Create("BTManager")->AddComponent<BehaviorLogic::BTManager>();
        manager->BehaviorTypes = {"Ride"};
        manager->Configs = {"Assets/Trees/Ride"};
        driver.Step(kFrame);
    }
    ~RideActionTest() override {
        Ridgefell::TSBridge::RideManagerFunc = nullptr;
        Ridgefell::TSBridge::TimelineSpeedFunc = nullptr;
    }

    engine::Handle<BehaviorLogic::BTManager> manager;
};

TEST_F(RideActionTest, TheAreaDecidesBetweenARideAndTheWingsuitJump) {
    for (const std::string category : {"Downhill", "Wingsuiting"}) {
        SCOPED_TRACE(category);
        auto info = std::make_shared<BehaviorLogic::BehaviorInfo>();
        info->Category = category;
        info->Serial = 4;
        info->Actors = {touristObject};
        const auto behavior = manager->StartBehavior("Ride", "Ride", info, nullptr);
        driver.Step(kFrame);
        EXPECT_EQ(TakeCalls(), (Calls{"ride " + category + " 4"}));
        EXPECT_EQ(bike->parent(), category == "Wingsuiting" ? carry : seat);
        // Two fragments of 1 s at speed 2, then the second task rides again.
        FramesFor(0.9f);
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Running);
        FramesFor(0.4f);
        EXPECT_EQ(TakeCalls(), (Calls{"ride " + category + " 4"}));
        FramesFor(1.3f);
        EXPECT_EQ(behavior->Tree()->ExecutionStatus(), engine::TaskStatus::Success);
        behavior->Finish(false, false);
        driver.Step(kFrame);
    }
}

}  // namespace
}  // namespace ride_test
