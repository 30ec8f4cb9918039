/*
 * Checks where area queries get their values: from script callbacks in normal play, or from the
 * area's own test data when `TestMode` is set. The fixture can install callbacks that answer fixed
 * values and log their arguments; a shared list of tasks copies the answers into variables, and
 * capture tasks record them by type. Captured values and logged calls together show the source of
 * a value and the arguments used to ask for it. The last tests read indices and the actor's sex
 * without installing callbacks.
 */
#include <gtest/gtest.h>

#include "park/props/ActorInfo.h"
#include "tests/park/tasks/TaskLibraryFixture.h"

namespace task_testing {
namespace {

using Ridgefell::TSBridge;

class AreaQueryActionsTest : public TaskLibraryFixture {
protected:
    // Script slots that answer fixed values and note each call.
    void FillSlots() {
        // The slots are static, but most of these lambdas write into this test object's `calls`,
        // so those may be called only while the object lives.
        TSBridge::AreaFloatFunc = [this](std::string name, std::string category, int serial, std::string subtype) {
            calls.push_back(name + " " + category + " " + std::to_string(serial) + " " + subtype);
            // The answer packs two values into one string; the task has to split it into 2.5 for
            // Result and true for the flag.
            return std::string("2.5_true");
        };
        TSBridge::AreaIntFunc = [this](std::string name, std::string category, int serial, std::string subtype) {
            calls.push_back("int " + name + " " + category + " " + std::to_string(serial) + " " + subtype);
            return 4;
        };
        TSBridge::AreaRankIntFunc = [this](std::string name, std::string category, int serial) {
            calls.push_back("rank " + name + " " + category + " " + std::to_string(serial));
            return 6;
        };
        TSBridge::UpgradeIndexFunc = [this](std::string category, int serial, std::string subtype) {
            calls.push_back("upgrade " + category + " " + std::to_string(serial) + " " + subtype);
            return 3;
        };
        // These two add nothing to `calls`, so a test can expect an empty log and still see 9 and
        // 1.5. The -7 would reveal a task that asks for a name other than "Day".
        TSBridge::WashCapacityIntFunc = [](std::string, int) { return 9; };
        TSBridge::GlobalFloatFunc = [](std::string name) { return name == "Day" ? 1.5f : -7.0f; };
    }

    std::vector<std::string> calls;
};

// The starting values differ from the slots' answers, so a variable that no task wrote stands out
// as -1 or false.
constexpr const char* kVariables = R"([
    {"name": "Result", "type": "Float", "value": -1}, {"name": "Immediate", "type": "Bool", "value": false},
    {"name": "Level", "type": "Int", "value": -1}, {"name": "Rank", "type": "Int", "value": -1},
    {"name": "Index", "type": "Int", "value": -1}, {"name": "Capacity", "type": "Int", "value": -1},
    {"name": "Duration", "type": "Float", "value": -1}])";

// `subtype` goes to the level and upgrade tasks, not to the circle task. The captures record into
// one list per type, so the floats come out as Result, Duration and the ints as Level, Rank,
// Index, Capacity; the expected lists depend on this order.
std::string AreaTasks(const std::string& circleTask, const std::string& subtype) {
    return R"({"type": ")" + circleTask + R"(", "fields": {"Result": {"$shared": "Result"},
                                                        "isImmediately": {"$shared": "Immediate"}}},
              {"type": "BehaviorLogic::GetLevelAction", "fields": {"Subtype": ")" + subtype + R"(",
                   "Level": {"$shared": "Level"}, "RankLevle": {"$shared": "Rank"}}},
              {"type": "BehaviorLogic::GetUpgradeIndexAction", "fields": {"Subtype": ")" + subtype + R"(",
                   "Index": {"$shared": "Index"}}},
              {"type": "BehaviorLogic::GetWashCapacityAction", "fields": {"Capacity": {"$shared": "Capacity"}}},
              {"type": "BehaviorLogic::GetGlobalTimeAction", "fields": {"globalName": "Day",
                   "Duration": {"$shared": "Duration"}}},)" +
           CaptureOf("Float", "Result") + "," + CaptureOf("Bool", "Immediate") + "," + CaptureOf("Int", "Level") + "," +
           CaptureOf("Int", "Rank") + "," + CaptureOf("Int", "Index") + "," + CaptureOf("Int", "Capacity") + "," +
           CaptureOf("Float", "Duration");
}

TEST_F(AreaQueryActionsTest, AreaValuesComeFromTheScriptsOutsideTestMode) {
    FillSlots();
    Run(kVariables, AreaTasks("GetCircleTimeAction", "Gold"), Area("Cafe", 3, "Espresso"));
    EXPECT_EQ(CaptureFloat::seen, (std::vector<float>{2.5f, 1.5f}));
    EXPECT_EQ(CaptureBool::seen, (std::vector<bool>{true}));
    EXPECT_EQ(CaptureInt::seen, (std::vector<int>{4, 6, 3, 9}));
    // The circle query uses the area's own subtype, Espresso, while level and upgrade use the
    // task's Gold, and the rank query passes none.
    EXPECT_EQ(calls, (std::vector<std::string>{"CircleTime Cafe 3 Espresso", "int Level Cafe 3 Gold", "rank Level Cafe 3",
                                               "upgrade Cafe 3 Gold"}));
}

TEST_F(AreaQueryActionsTest, TestModeReadsTheTestDataAndLeavesTheImmediateFlag) {
    FillSlots();
    auto info = Area("Cafe", 3, "Espresso");
    info->TestMode = true;
    info->TestUpgradeData->CircleTime = 7.0f;
    info->TestUpgradeData->CurLevel = 8;
    info->TestUpgradeData->CurRankLevel = 5;
    info->TestUpgradeData->UpgradeIndex = 2;
    Run(kVariables, AreaTasks("BehaviorLogic::GetRankCircleTimeAction", "Gold"), info);
    EXPECT_EQ(CaptureFloat::seen, (std::vector<float>{7.0f, 1.5f}));
    // The flag keeps its starting false although the slot would have answered true: in test mode
    // the task writes the time but not the flag.
    EXPECT_EQ(CaptureBool::seen, (std::vector<bool>{false}));
    EXPECT_EQ(CaptureInt::seen, (std::vector<int>{8, 5, 2, 9}));
    EXPECT_TRUE(calls.empty());
}

TEST_F(AreaQueryActionsTest, RankCircleTimeAsksForItsOwnValue) {
    FillSlots();
    Run(kVariables, AreaTasks("BehaviorLogic::GetRankCircleTimeAction", "Gold"), Area("Cafe", 3, "Espresso"));
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "RankCircleTime Cafe 3 Espresso");
}

TEST_F(AreaQueryActionsTest, WithoutSubtypeTheLevelStaysAndTheUpgradeIndexIsZero) {
    FillSlots();
    Run(kVariables,
        R"({"type": "BehaviorLogic::GetLevelAction", "fields": {"Subtype": "", "Level": {"$shared": "Level"},
                                                             "RankLevle": {"$shared": "Rank"}}},
           {"type": "BehaviorLogic::GetUpgradeIndexAction", "fields": {"Index": {"$shared": "Index"}}},)" +
            CaptureOf("Int", "Level") + "," + CaptureOf("Int", "Rank") + "," + CaptureOf("Int", "Index"),
        Area("Cafe", 3, "Espresso"));
    // The -1 is Level untouched, with no call made for it. Rank is asked all the same and gives 6.
    // The index also starts at -1, so its 0 was written by the task, again without a call.
    EXPECT_EQ(CaptureInt::seen, (std::vector<int>{-1, 6, 0}));
    EXPECT_EQ(calls, (std::vector<std::string>{"rank Level Cafe 3"}));
}

TEST_F(AreaQueryActionsTest, PlaceSubIndexAndSexOfTheBehaviour) {
    auto info = Area("Cafe", 3, "");
    info->PlaceIndex = 4;
    info->Actors.front()->AddComponent<Ridgefell::ActorInfo>()->Sex = 1;
    const auto tasks = R"({"type": "BehaviorLogic::GetPlaceIndexAction", "fields": {"PlaceIndex": {"$shared": "A"}}},
                          {"type": "BehaviorLogic::GetSubIndexAction", "fields": {"SubIndex": {"$shared": "B"}}},
                          {"type": "BehaviorLogic::GetSexAction", "fields": {"Sex": {"$shared": "C"}}},)" +
                       CaptureOf("Int", "A") + "," + CaptureOf("Int", "B") + "," + CaptureOf("Int", "C");
    Run(R"([{"name": "A", "type": "Int", "value": -1}, {"name": "B", "type": "Int", "value": -1},
            {"name": "C", "type": "Int", "value": -1}])",
        tasks, info);
    EXPECT_EQ(CaptureInt::seen, (std::vector<int>{4, 0, 1}));
}

TEST_F(AreaQueryActionsTest, SexWithoutActorInfoIsZeroAndLogged) {
    Run(R"([{"name": "C", "type": "Int", "value": -1}])",
        R"({"type": "BehaviorLogic::GetSexAction", "fields": {"Sex": {"$shared": "C"}}},)" + CaptureOf("Int", "C"),
        Area("Cafe", 3, ""));
    // The missing component doesn't stop the sequence: the capture still runs, and 0 has replaced
    // the starting -1.
    EXPECT_EQ(CaptureInt::seen, (std::vector<int>{0}));
    EXPECT_TRUE(Logged("获取游客性别错误，Tourist没有挂载脚本ActorInfo"));
}

}  // namespace
}  // namespace task_testing
