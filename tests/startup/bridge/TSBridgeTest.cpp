// The callback hub: the "<value>_<flag>" answers, the display slots that may stay empty, the
// required slots that report their absence once, slots whose script environment is gone, and
// handlers that empty or replace their own slot while they run.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StaticWrap/BindingRegistry.h"
#include "StaticWrap/ExposedConversions.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "startup/bridge/SlotCall.h"
#include "startup/bridge/TSBridge.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"
#include "tests/startup/scripthost/NoModules.h"
#include "tests/support/BridgeSlots.h"

namespace {

using scripthost_testing::NoModules;

using Ridgefell::TSBridge;

// Starts each test with no slot remembered as reported. The slots are static, and many tests fill
// them with lambdas that refer to local variables, so the destructor must empty them before
// another test could call one. It also puts back the invariant culture, which one test changes.
class TSBridgeTest : public ::testing::Test {
protected:
    TSBridgeTest() {
        engine::Log::SetEcho(false);
        Ridgefell::bridge::ForgetReportedSlots();
    }
    ~TSBridgeTest() override {
        testing_support::EmptyEveryBridgeSlot();
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        engine::Log::SetEcho(true);
    }

    // Counts error messages, not matches: a message that holds the text twice still counts once.
    std::size_t ErrorsMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& message : log.Messages(engine::LogLevel::Error))
            if (message.find(text) != std::string::npos) ++count;
        return count;
    }

    engine::LogCapture log;
};

// The answer is split at the underscores: the first part is the number and the second is the flag,
// which is true only for exactly "true". So "2.5_True" gives false, "2.5_true_x" still gives true
// because its third part is ignored, and "3_" and "2.5" give false for want of a second part.
TEST_F(TSBridgeTest, AreaFloatAnswerSplitsIntoValueAndExactTrueFlag) {
    struct Case {
        const char* answer;
        float value;
        bool flag;
    };
    const Case cases[] = {
        {"2.5_true", 2.5f, true}, {"2.5", 2.5f, false},        {"2.5_True", 2.5f, false},
        {"2.5_true_x", 2.5f, true}, {"-1_false", -1.0f, false}, {"3_", 3.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // Records the arguments the slot receives, to show that all four arrive unchanged and in
        // order.
        std::string asked;
        TSBridge::AreaFloatFunc = [&](std::string name, std::string category, int serial, std::string subtype) {
            asked = name + "|" + category + "|" + std::to_string(serial) + "|" + subtype;
            return std::string(c.answer);
        };
        const auto [value, flag] = TSBridge::GetAreaFloatData("CircleTime", "Downhill", 2, "Top");
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(asked, "CircleTime|Downhill|2|Top");
    }
}

TEST_F(TSBridgeTest, AreaFloatValueIsReadWithTheInvariantCultureWhateverTheCurrentOne) {
    // In German number format the comma marks the decimals and the dot groups the thousands, so
    // reading "2.5" by the current culture would not give 2.5.
    engine::Culture::SetCurrent(engine::Culture::German());
    TSBridge::AreaFloatFunc = [](std::string, std::string, int, std::string) { return std::string("2.5_true"); };
    EXPECT_EQ(TSBridge::GetAreaFloatData("CircleTime", "Downhill", 1, ""), std::make_pair(2.5f, true));
}

TEST_F(TSBridgeTest, AreaFloatValueThatIsNoNumberIsLoggedAndReadAsZero) {
    // An empty number before the flag, a word, and an answer that is empty altogether. Each one
    // logs its own error, hence the three counted below.
    for (const char* answer : {"_true", "fast_true", ""}) {
        SCOPED_TRACE(answer);
        TSBridge::AreaFloatFunc = [answer](std::string, std::string, int, std::string) { return std::string(answer); };
        EXPECT_EQ(TSBridge::GetAreaFloatData("CircleTime", "Downhill", 1, "").first, 0.0f);
    }
    EXPECT_EQ(ErrorsMentioning("is not a number"), 3u);
}

// Unlike the required slots, the display slots may stay empty without a report, so the whole log
// is checked here and not just its errors. Circle still has to return something, and gives an
// empty object reference.
TEST_F(TSBridgeTest, DisplayOperationsWithEmptySlotsDoNothingAndLogNothing) {
    EXPECT_FALSE(TSBridge::Circle(BehaviorLogic::CircleType::Bad, {}, 1.0f, false));
    TSBridge::ProgressBar({}, engine::Vector3(0, 1, 0), 2.0f, "wrench");
    TSBridge::Emotion({}, "Happy", 1.5f);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(TSBridgeTest, CircleHandsTheScriptOneRecordOfItsFourArguments) {
    Ridgefell::CircleParam seen;
    TSBridge::CircleFunc = [&](Ridgefell::CircleParam param) {
        seen = param;
        return TSBridge::SceneObjectRef();
    };
    TSBridge::Circle(BehaviorLogic::CircleType::GuideBad, {}, 1.25f, true);
    EXPECT_EQ(seen.Type, BehaviorLogic::CircleType::GuideBad);
    // Pins the number behind the enumerator as well: the check above would still pass if the
    // enumeration were renumbered.
    EXPECT_EQ(static_cast<int>(seen.Type), 7);
    EXPECT_FLOAT_EQ(seen.Time, 1.25f);
    EXPECT_TRUE(seen.IsImmediately);
}

TEST_F(TSBridgeTest, UpgradeIndexIsTheScriptsIntAsAFloat) {
    // The slot's type returns an int while the hub's operation returns a float, so 3 must arrive
    // as 3.0f.
    TSBridge::UpgradeIndexFunc = [](std::string, int, std::string) { return 3; };
    EXPECT_EQ(TSBridge::GetUpgradeIndex("Cafe", 1, ""), 3.0f);
}

// A missing slot is reported once per slot, not once per call: two calls to AreaIntFunc give one
// error, and GlobalFloatFunc gives its own. Filling the slot and emptying it again makes it
// reportable anew, which brings the count for AreaIntFunc to 2.
TEST_F(TSBridgeTest, EmptyRequiredSlotIsLoggedOnceUntilFilledAgainAndAnswersTheDefault) {
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 0);
    EXPECT_EQ(TSBridge::GetGlobalTime("TouristSpawn"), 0.0f);
    EXPECT_EQ(ErrorsMentioning("TSBridge.AreaIntFunc is not set"), 1u);
    EXPECT_EQ(ErrorsMentioning("TSBridge.GlobalFloatFunc is not set"), 1u);

    // The answer depends on the serial, so 20 for serial 2 shows that the slot was really called
    // and that the default was not returned.
    TSBridge::AreaIntFunc = [](std::string, std::string, int serial, std::string) { return serial * 10; };
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 20);
    TSBridge::AreaIntFunc = nullptr;
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 0);
    EXPECT_EQ(ErrorsMentioning("TSBridge.AreaIntFunc is not set"), 2u);
}

// Fills one required slot and one display slot with script functions, then disposes their
// environment while the slots still hold them. From then on both must act like empty slots: the
// required one answers 0 and is reported once, and the display one does nothing.
TEST_F(TSBridgeTest, SlotsFilledByADisposedEnvironmentAreNeverCalledIntoAgain) {
    auto env = std::make_unique<script::ScriptEnv>(std::make_shared<NoModules>(), -1);
    StaticWrap::AutoStaticCodeUsing::AutoUsing(*env);
    // The counter lives in the script, so it proves that the calls reached the script functions
    // while the environment was alive: one call to each slot makes 2.
    env->Eval("var calls = 0;", "setup");
    const script::ScriptValue area = env->Eval("(function (n, c, s, t) { calls++; return 7; })", "slot");
    const script::ScriptValue bar = env->Eval("(function (p) { calls++; })", "slot");
    TSBridge::AreaIntFunc =
        script::Convert<decltype(TSBridge::AreaIntFunc)>::From(env->Context(), area.Value());
    TSBridge::ProgressBarAction =
        script::Convert<decltype(TSBridge::ProgressBarAction)>::From(env->Context(), bar.Value());
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 7);
    TSBridge::ProgressBar({}, engine::Vector3::zero, 1.0f, "wrench");
    EXPECT_EQ(env->Eval("calls", "check").As<int>(), 2);

    env->Dispose();
    // Clears what was logged so far, so that the single entry expected below can come only from
    // the calls made after disposal.
    log.Clear();
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    TSBridge::ProgressBar({}, engine::Vector3::zero, 1.0f, "wrench");
    // One report of the empty slot, and no call reached the disposed environment.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("TSBridge.AreaIntFunc"), std::string::npos);
}

}  // namespace

// Scripts that empty or swap a slot from inside its own function: the running call finishes
// on its copy (no use after free under the sanitizers), and the next call sees the new slot.
class SlotReassignedWhileRunning : public ::testing::Test {
protected:
    // The order matters: module support and the registered bindings must be in place before the
    // last line can require 'native' and take TSBridge from it. The variable stays global in the
    // environment, so the scripts run by the tests can assign slots by name.
    SlotReassignedWhileRunning() : env(std::make_shared<NoModules>(), -1) {
        engine::Log::SetEcho(false);
        Ridgefell::bridge::ForgetReportedSlots();
        env.AddModuleSupport();
        StaticWrap::BindingRegistry::AddRegisterInfoGetters(env);
        StaticWrap::AutoStaticCodeUsing::AutoUsing(env);
        env.Eval("var TSBridge = require('native').Ridgefell.TSBridge;", "setup");
    }
    // The slots still hold script functions when a test ends. They are emptied in the destructor's
    // body, which runs before the env member is destroyed.
    ~SlotReassignedWhileRunning() override {
        testing_support::EmptyEveryBridgeSlot();
        engine::Log::SetEcho(true);
    }

    // Declared before env, so it is constructed first and destroyed last, and also captures what
    // the environment logs while it is being set up or torn down.
    engine::LogCapture log;
    script::ScriptEnv env;
};

TEST_F(SlotReassignedWhileRunning, EveryAnsweringSlotFinishesItsCallAndTheNextCallSeesTheNewSlot) {
    // One row for each slot that returns an answer. The lambdas capture nothing, which is what
    // lets them convert to the plain function pointer in ask.
    struct Case {
        const char* slot;
        const char* answer;       // the script's answer on the call that empties the slot
        std::string (*ask)();     // the hub operation, its answer as text
        const char* first;        // that answer
        const char* afterEmpty;   // the next call's answer, the slot being empty
    };
    // std::to_string prints a float with six decimals, so 0.75 is expected as "0.750000".
    // UpgradeIndexFunc answers the int 2 but is expected as "2.000000", because the hub returns it
    // as a float.
    const Case cases[] = {
        {"CircleFunc", "null",
         [] { return std::string(TSBridge::Circle(BehaviorLogic::CircleType::Bad, {}, 1, false) ? "object" : "null"); },
         "null", "null"},
        {"AreaIntFunc", "7", [] { return std::to_string(TSBridge::GetAreaIntData("Level", "Cafe", 1, "")); }, "7", "0"},
        {"AreaRankIntFunc", "3", [] { return std::to_string(TSBridge::GetAreaRankIntData("Level", "Cafe", 1)); }, "3",
         "0"},
        {"AreaFloatFunc", "'2.5_true'",
         [] {
             const auto [value, flag] = TSBridge::GetAreaFloatData("CircleTime", "Cafe", 1, "");
             return std::to_string(value) + (flag ? " true" : " false");
         },
         "2.500000 true", "0.000000 false"},
        {"GlobalFloatFunc", "1.5", [] { return std::to_string(TSBridge::GetGlobalTime("TouristSpawn")); }, "1.500000",
         "0.000000"},
        {"WashCapacityIntFunc", "4", [] { return std::to_string(TSBridge::GeWashCapacity("Cafe", 1)); }, "4", "0"},
        {"UpgradeIndexFunc", "2", [] { return std::to_string(TSBridge::GetUpgradeIndex("Cafe", 1, "")); }, "2.000000",
         "0.000000"},
        {"AreaSceneObjectFunc", "null",
         [] { return std::string(TSBridge::GetAreaSceneObjectData("Node", "Cafe", 1, "") ? "object" : "null"); },
         "null", "null"},
        {"TimelineSpeedFunc", "0.75", [] { return std::to_string(TSBridge::GetTimelineSpeed("Cafe", 1)); }, "0.750000",
         "0.000000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        // The slot's name is pasted into the script. For AreaIntFunc the first script becomes
        // "TSBridge.AreaIntFunc = function () { TSBridge.AreaIntFunc = null; return 7; };".
        const std::string slot = std::string("TSBridge.") + c.slot;
        // The function drops every reference to itself before it answers.
        env.Eval(slot + " = function () { " + slot + " = null; return " + c.answer + "; };", "one-shot");
        // The first call gets its answer although the slot is already empty by the time the
        // function returns. The second finds the empty slot and gets the default, so AreaIntFunc
        // gives "7" and then "0".
        EXPECT_EQ(c.ask(), c.first);
        EXPECT_EQ(c.ask(), c.afterEmpty);
        // A handler that swaps in its successor: the first call answers, the successor the next.
        env.Eval(slot + " = function () { " + slot + " = function () { return " + c.answer + "; }; return " +
                     c.answer + "; };",
                 "swap");
        // Both calls expect the same text because the successor returns the same answer. An empty
        // slot would show up as the default in the second call for the rows whose answer differs
        // from it.
        EXPECT_EQ(c.ask(), c.first);
        EXPECT_EQ(c.ask(), c.first);
    }
}

TEST_F(SlotReassignedWhileRunning, NativeHandlerThatEmptiesItsSlotKeepsItsStateUntilItReturns) {
    // The ride-manager slot has no script form yet; a native one-shot handler shows the same.
    int seen = 0;
    // The state is held by a shared pointer so that its lifetime is tied to the handler: the
    // capture below takes a second reference to it.
    auto serials = std::make_shared<int>(5);
    TSBridge::RideManagerFunc = [serials, &seen](std::string, int) {
        TSBridge::RideManagerFunc = nullptr;
        seen = *serials;  // the handler's own state, read after its slot let go of it
        return engine::Handle<Ridgefell::RideManager>();
    };
    // Leaves the handler's copies as the only owners of the number. If the hub called the slot
    // directly and not a copy of it, emptying the slot inside the handler would destroy the number
    // before it is read.
    serials.reset();
    TSBridge::GetRideManager("Downhill", 1);
    EXPECT_EQ(seen, 5);
    EXPECT_FALSE(TSBridge::RideManagerFunc);
}
