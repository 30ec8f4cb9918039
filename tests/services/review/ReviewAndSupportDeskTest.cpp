/*
 * Drives the store review routine and the support desk helper through SDK classes that record
 * their calls. A test first sets the answers or settings, then adds the component to a scene
 * object, steps frames so that delayed answers can arrive, and compares the recorded calls and the
 * log. The SDK records are static, so the fixture clears them before and after each test.
 */
#include <gtest/gtest.h>

#include <optional>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/sdk/Deliveries.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/sdk/SupportDeskSdk.h"
#include "services/review/GoogleInAppReview.h"
#include "services/supportdesk/SupportDeskHelper.h"
#include "tests/services/ServicesFixture.h"

using Ridgefell::GoogleInAppReview;
using sdk::ReviewSdk;
using sdk::SupportDeskSdk;

namespace {

class StoreServicesTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        engine::ResetEngine();
        sdk::Deliveries::Clear();
        ReviewSdk::Reset();
        SupportDeskSdk::Reset();
        // Emplaced after the engine reset, so every test steps a new driver on a fresh engine.
        driver.emplace();
    }
    void TearDown() override {
        engine::ResetEngine();
        sdk::Deliveries::Clear();
        ReviewSdk::Reset();
        SupportDeskSdk::Reset();
        ServicesTest::TearDown();
    }
    // Advances the manual clock by count × seconds; with the default, Frames(3) is 0.3 s.
    void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) driver->Step(seconds);
    }

    std::optional<engine::FrameDriver> driver;
};

}  // namespace

TEST_F(StoreServicesTest, TheReviewRoutineRequestsThenLaunchesAndLogsEachEnd) {
    struct Case {
        std::optional<std::string> requestError, launchError;
        std::vector<std::string> calls;
        engine::LogLevel level;
        std::string end;
    };
    // A request error ends the routine before the launch, so only "request" is recorded, and it is
    // logged at Info. A launch error comes after both calls and is logged at Error.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, {"request", "launch 1"}, engine::LogLevel::Info, "OpenAndroidReview End!"},
        {"NETWORK_ERROR", std::nullopt, {"request"}, engine::LogLevel::Info, "requestFlowOperation Error:NETWORK_ERROR"},
        {std::nullopt, "-2", {"request", "launch 1"}, engine::LogLevel::Error, "OpenAndroidReview launch error: -2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        // Drops the calls and errors of the previous case; otherwise the exact comparison of the
        // calls would see both.
        ReviewSdk::Reset();
        ReviewSdk::SetRequestError(c.requestError);
        ReviewSdk::SetLaunchError(c.launchError);
        // The first 3 frames cover 0.3 s, short of the 0.5 s delay, so the end must not be logged
        // yet. The next 20 add 2 s, enough for a delayed request and a delayed launch one after
        // the other.
        ReviewSdk::SetDelay(0.5);
        log.Clear();
        engine::SceneObject::Create("Review")->AddComponent<GoogleInAppReview>();
        ASSERT_TRUE(GoogleInAppReview::Instance);
        GoogleInAppReview::Instance->OpenReview();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OpenAndroidReview Start!"));
        Frames(3);
        EXPECT_FALSE(log.Contains(c.level, c.end));  // the store has not answered yet
        Frames(20);
        EXPECT_EQ(ReviewSdk::Record().Calls(), c.calls);
        EXPECT_TRUE(log.Contains(c.level, c.end));
    }
}

// A review object destroyed while the store is still answering leaves nothing behind.
TEST_F(StoreServicesTest, AReviewDestroyedBeforeTheStoreAnswersEndsQuietly) {
    ReviewSdk::SetDelay(1.0);
    auto object = engine::SceneObject::Create("Review");
    object->AddComponent<GoogleInAppReview>()->OpenReview();
    // Only 0.2 s of the 1 s delay has passed when the object is destroyed. The 2 s stepped
    // afterwards would let the launch follow if the routine were still running, yet "request"
    // stays the only call.
    Frames(2);
    engine::DestroyImmediate(*object);
    Frames(20);
    EXPECT_FALSE(GoogleInAppReview::Instance);
    EXPECT_EQ(ReviewSdk::Record().Calls(), std::vector<std::string>{"request"});
}

TEST_F(StoreServicesTest, TheTestReviewGoesToThePhonesClass) {
    int asked = 0;
    engine::JavaClass testReview;
    // The method only counts its calls. No frame is stepped before asked is checked, so the
    // component has to call it directly from TestIE_Review.
    testReview.staticMethods["requestReviewFlow"] = [&](const std::vector<engine::JavaValue>&) {
        ++asked;
        return engine::JavaValue();
    };
    engine::AndroidBridge::DefineClass(GoogleInAppReview::kTestReviewClass, testReview);
    engine::SceneObject::Create("Review")->AddComponent<GoogleInAppReview>()->TestIE_Review();
    EXPECT_EQ(asked, 1);
}

TEST_F(StoreServicesTest, TheSupportDeskStartsWithItsSettingsAndLogsTheAnswer) {
    engine::SettingsStore::Framework().SetString("SupportDeskAppKey", "trailmarch_app_key");
    engine::SettingsStore::Framework().SetString("SupportDeskOperationEntrance", "entrance-7");
    SupportDeskSdk::SetInitAnswer(false, "bad key");
    // The settings must be stored before this line: appKey is checked right after the component is
    // added, with no frame in between.
    const auto desk = engine::SceneObject::Create("SupportDesk")->AddComponent<Ridgefell::SupportDeskHelper>();
    EXPECT_EQ(desk->appKey, "trailmarch_app_key");
    EXPECT_EQ(desk->appId, "trailmarch_platform_00000000000000000000000000000000");
    Frames(2);
    // The operation page is opened even though the desk answered its start with false, and it uses
    // the entrance stored in the settings.
    Ridgefell::SupportDeskHelper::showOperation();
    EXPECT_EQ(SupportDeskSdk::Record().Calls(),
              (std::vector<std::string>{"log on",
                                        "init trailmarch_app_key support.placeholder.invalid "
                                        "trailmarch_platform_00000000000000000000000000000000 en",
                                        "operation entrance-7"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Support desk initialized: False"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Support desk message: bad key"));
}
