/*
 * Runs the adapter through engine frames against a simulated screen and Java bridge, then reads
 * back its anchor, the recorded bridge calls and the log. Screen, bridge and log are global state,
 * so the engine is reset before and after each test. A test therefore sets up the screen or bridge
 * first, creates the adapter next and steps frames last, because the measurement is spread over
 * several frames.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "presentation/adaptation/UIAdapter.h"

namespace {

using engine::AndroidBridge;
using engine::Vector4;
using Ridgefell::UIAdapter;

// The members are built before the constructor's body resets the engine, and the destructor's body
// resets it again while they still exist.
class UIAdapterTest : public ::testing::Test {
protected:
    UIAdapterTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
    }
    ~UIAdapterTest() override { engine::ResetEngine(); }

    // Screen and bridge settings must be in place before this call, which already runs the
    // measurement's frames.
    engine::Handle<UIAdapter> Adapt(int frames = 10) {
        auto adapter = engine::SceneObject::Create("Adapter")->AddComponent<UIAdapter>();
        Step(frames);
        return adapter;
    }
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) driver.Step(0.02f);
    }
    // Compares whole entries, so counting "init" does not pick up "isInitDone".
    static int Count(const std::string& call) {
        const auto& calls = AndroidBridge::Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    engine::FrameDriver driver;
    engine::LogCapture log;
};

TEST_F(UIAdapterTest, AScreenWithoutANotchIsUsedWhole) {
    auto adapter = engine::SceneObject::Create("Adapter")->AddComponent<UIAdapter>();
    EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 1)) << "the whole screen before the measurement ends";
    Step(10);
    EXPECT_EQ(UIAdapter::Instance, adapter);
    EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "New safe area applied to Adapter: x=0, y=0, w=1080, h=1920 on full extents w=1080, h=1920"));
    EXPECT_EQ(Count("com.utils.notch.NotchUtils.init"), 1);
    // Ten frames ran but only two polls were made, so polling ends with an answer and not with the
    // frames.
    EXPECT_EQ(Count("com.utils.notch.NotchUtils.isInitDone"), 2);
}

TEST_F(UIAdapterTest, ANotchAtTheTopIsTakenOffTheUsableArea) {
    engine::Screen::SetResolution(1000, 2000);
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1000, 1900));
    const auto adapter = Adapt();
    // The anchor is a fraction of the full screen: 1900 / 2000 = 0.95.
    EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 0.95f));
    // The height kept here is the full 2000, not the 1900 left below the notch.
    EXPECT_EQ(adapter->DefaultHeight, 2000.0f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "x=0, y=0, w=1000, h=1900 on full extents w=1000, h=2000"));
}

TEST_F(UIAdapterTest, WithoutTheNotchUtilityOrTheActivityTheWholeScreenIsUsed) {
    for (const char* missing : {AndroidBridge::kNotchClass, AndroidBridge::kPlayerClass}) {
        // Starting from a reset bridge leaves just one class missing in each pass.
        AndroidBridge::Reset();
        AndroidBridge::RemoveClass(missing);
        const auto adapter = Adapt();
        EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 1)) << missing;
        EXPECT_EQ(Count("com.utils.notch.NotchUtils.isInitDone"), 0) << missing;
    }
}

TEST_F(UIAdapterTest, AUtilityThatNeverGetsReadyIsPolledABoundedTime) {
    // If this area were applied, the top anchor would be 1800 / 1920 = 0.9375, so a result of 1
    // shows the fallback.
    engine::Screen::SetSafeArea(engine::Rect(0, 0, 1080, 1800));
    engine::JavaClass stuck;
    stuck.staticMethods["init"] = [](const auto&) { return engine::JavaValue(); };
    stuck.staticMethods["isInitDone"] = [](const auto&) { return engine::JavaValue(false); };
    AndroidBridge::DefineClass(AndroidBridge::kNotchClass, std::move(stuck));
    // The five extra frames would expose a poll made beyond the limit.
    const auto adapter = Adapt(UIAdapter::kNotchPollFrames + 5);
    EXPECT_EQ(Count("com.utils.notch.NotchUtils.isInitDone"), UIAdapter::kNotchPollFrames);
    EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the notch utility is not ready"));
}

TEST_F(UIAdapterTest, EnablingAgainWithTheSameAreaChangesNothing) {
    const auto adapter = Adapt();
    // Drops the message of the first application, which the check below would otherwise find.
    log.Clear();
    adapter->sceneObject().SetActive(false);
    adapter->sceneObject().SetActive(true);
    Step(10);
    // The second enable starts a new measurement; only its unchanged result is not applied again.
    EXPECT_EQ(Count("com.utils.notch.NotchUtils.init"), 2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "New safe area applied"));
    EXPECT_EQ(adapter->GetAnchor(), Vector4(0, 0, 1, 1));
}

}  // namespace
