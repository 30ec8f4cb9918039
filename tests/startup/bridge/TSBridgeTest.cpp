// The callback hub: the "<value>_<flag>" answers, the display slots that may stay empty, the
// required slots that report their absence once, and slots whose script environment is gone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "StaticWrap/ExposedConversions.h"
#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "startup/bridge/SlotCall.h"
#include "startup/bridge/TSBridge.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"
#include "tests/startup/scripthost/NoModules.h"

namespace {

using scripthost_testing::NoModules;

using Ridgefell::TSBridge;

class TSBridgeTest : public ::testing::Test {
protected:
    TSBridgeTest() {
        engine::Log::SetEcho(false);
        Ridgefell::bridge::ForgetReportedSlots();
    }
    ~TSBridgeTest() override {
        TSBridge::CircleFunc = nullptr;
        TSBridge::ProgressBarAction = nullptr;
        TSBridge::AreaFloatFunc = nullptr;
        TSBridge::AreaIntFunc = nullptr;
        TSBridge::UpgradeIndexFunc = nullptr;
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        engine::Log::SetEcho(true);
    }

    std::size_t ErrorsMentioning(const std::string& text) const {
        std::size_t count = 0;
        for (const std::string& message : log.Messages(engine::LogLevel::Error))
            if (message.find(text) != std::string::npos) ++count;
        return count;
    }

    engine::LogCapture log;
};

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
    engine::Culture::SetCurrent(engine::Culture::German());
    TSBridge::AreaFloatFunc = [](std::string, std::string, int, std::string) { return std::string("2.5_true"); };
    EXPECT_EQ(TSBridge::GetAreaFloatData("CircleTime", "Downhill", 1, ""), std::make_pair(2.5f, true));
}

TEST_F(TSBridgeTest, AreaFloatValueThatIsNoNumberIsLoggedAndReadAsZero) {
    for (const char* answer : {"_true", "fast_true", ""}) {
        SCOPED_TRACE(answer);
        TSBridge::AreaFloatFunc = [answer](std::string, std::string, int, std::string) { return std::string(answer); };
        EXPECT_EQ(TSBridge::GetAreaFloatData("CircleTime", "Downhill", 1, "").first, 0.0f);
    }
    EXPECT_EQ(ErrorsMentioning("is not a number"), 3u);
}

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
    EXPECT_EQ(static_cast<int>(seen.Type), 7);
    EXPECT_FLOAT_EQ(seen.Time, 1.25f);
    EXPECT_TRUE(seen.IsImmediately);
}

TEST_F(TSBridgeTest, UpgradeIndexIsTheScriptsIntAsAFloat) {
    TSBridge::UpgradeIndexFunc = [](std::string, int, std::string) { return 3; };
    EXPECT_EQ(TSBridge::GetUpgradeIndex("Cafe", 1, ""), 3.0f);
}

TEST_F(TSBridgeTest, EmptyRequiredSlotIsLoggedOnceUntilFilledAgainAndAnswersTheDefault) {
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 0);
    EXPECT_EQ(TSBridge::GetGlobalTime("TouristSpawn"), 0.0f);
    EXPECT_EQ(ErrorsMentioning("TSBridge.AreaIntFunc is not set"), 1u);
    EXPECT_EQ(ErrorsMentioning("TSBridge.GlobalFloatFunc is not set"), 1u);

    TSBridge::AreaIntFunc = [](std::string, std::string, int serial, std::string) { return serial * 10; };
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 20);
    TSBridge::AreaIntFunc = nullptr;
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 2, ""), 0);
    EXPECT_EQ(ErrorsMentioning("TSBridge.AreaIntFunc is not set"), 2u);
}

TEST_F(TSBridgeTest, SlotsFilledByADisposedEnvironmentAreNeverCalledIntoAgain) {
    auto env = std::make_unique<script::ScriptEnv>(std::make_shared<NoModules>(), -1);
    StaticWrap::AutoStaticCodeUsing::AutoUsing(*env);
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
    log.Clear();
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    EXPECT_EQ(TSBridge::GetAreaIntData("Level", "Cafe", 1, ""), 0);
    TSBridge::ProgressBar({}, engine::Vector3::zero, 1.0f, "wrench");
    // One report of the empty slot, and no call reached the disposed environment.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_NE(log.Entries()[0].message.find("TSBridge.AreaIntFunc"), std::string::npos);
}

}  // namespace
