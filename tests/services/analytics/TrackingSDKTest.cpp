/*
 * Checks the gate that decides whether product analytics sends, only saves or stops. Init starts
 * it in the save-only state; once remote configuration has loaded, the switch, the verdict stored
 * in the player settings and the country filter settle the final status. The gate, the app info
 * and the SDK recording are shared instances, so they are reset on both sides of each test. Tests
 * that depend on a verdict or on served values put them in place before Launch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Random.h"
#include "platform/sdk/ProductAnalyticsSdk.h"
#include "services/analytics/TrackingSDK.h"
#include "services/device/AppInfo.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

namespace {

using Demo1::Runtime::TrackingSDK;
using sdk::TrackStatus;

class TrackingSDKTest : public RemoteConfigTest {
protected:
    void SetUp() override {
        RemoteConfigTest::SetUp();
        ResetGate();
    }
    void TearDown() override {
        ResetGate();
        RemoteConfigTest::TearDown();
    }
    static void ResetGate() {
        TrackingSDK::Instance().Reset();
        Demo1::Runtime::AppInfo::Reset();
        sdk::ProductAnalyticsSdk::Reset();
    }
    // The cases below show the values: 0 is no verdict yet, 1 is send and 2 is do not send.
    static int StoredVerdict() { return engine::SettingsStore::Player().GetInt("TrackFilterConfig", 0); }

    // Starts remote configuration and the gate as the launcher does, and lets both finish.
    void Launch() {
        App().Init(false);
        TrackingSDK::Instance().Init();
        // The gate can decide only once the configuration is loaded, and the three further frames
        // give it time to do so.
        StepUntil([] { return App().IsLoaded; });
        for (int i = 0; i < 3; ++i) driver->Step(0.05f);
    }
};

TEST_F(TrackingSDKTest, StartsSavingOnlyAndTakesTheRegion) {
    // Has to come before Init, during which the region is taken over as the country code.
    sdk::ProductAnalyticsSdk::SetLocalRegion("DE");
    TrackingSDK::Instance().Init();
    EXPECT_EQ(sdk::ProductAnalyticsSdk::Status(), TrackStatus::SaveOnly);
    EXPECT_EQ(Demo1::Runtime::AppInfo::Instance().CountryCode, "DE");
    EXPECT_EQ(sdk::ProductAnalyticsSdk::Record().Calls(), (std::vector<std::string>{"init", "autotrack 35"}));
}

// The switch, the stored verdict and the remote filter decide the status.
TEST_F(TrackingSDKTest, StatusFollowsSwitchVerdictAndFilter) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> served;  // empty: the fetch fails
        int storedVerdict;
        TrackStatus status;
        int verdictAfter;
    };
    // The player counts as being in the US. This filter therefore lets everyone through, while the
    // next one lists only DE and leaves the US on the default of 0 percent.
    const std::string sendAll = R"({"DefaultPercentage":0,"CountryFilters":[{"Countries":["US"],"Percentage":100}]})";
    const std::string sendNone = R"({"DefaultPercentage":0,"CountryFilters":[{"Countries":["DE"],"Percentage":100}]})";
    // A stored verdict wins over the filter: 2 stops even with sendAll, and 1 sends with no filter
    // served. A switch that is off stops sending but keeps the verdict. An unreadable switch or
    // filter leaves the status at save-only. A good fetch without a filter stores 2, whereas a
    // failed fetch stops without storing anything, so the verdict stays at 0.
    const std::vector<Case> cases = {
        {"stored do-not-send", {{"TD_SDK_Enable", "true"}, {"TrackFilterConfig", sendAll}}, 2, TrackStatus::Stop, 2},
        {"stored send", {{"TD_SDK_Enable", "True"}}, 1, TrackStatus::Normal, 1},
        {"switch off", {{"TD_SDK_Enable", "false"}}, 1, TrackStatus::Stop, 1},
        {"switch not boolean", {{"TD_SDK_Enable", "yes"}}, 1, TrackStatus::SaveOnly, 1},
        {"country at 100%", {{"TD_SDK_Enable", "true"}, {"TrackFilterConfig", sendAll}}, 0, TrackStatus::Normal, 1},
        {"default 0%", {{"TD_SDK_Enable", "true"}, {"TrackFilterConfig", sendNone}}, 0, TrackStatus::Stop, 2},
        {"filter not a record", {{"TD_SDK_Enable", "true"}, {"TrackFilterConfig", "[1]"}}, 0, TrackStatus::SaveOnly, 0},
        {"filter empty after a good fetch", {{"TD_SDK_Enable", "true"}}, 0, TrackStatus::Stop, 2},
        {"fetch failed", {}, 0, TrackStatus::Stop, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartProcess(false);
        ResetGate();
        // The same seed for each case keeps the random sequence equal from run to run.
        engine::Random::InitState(7);
        // Stored before Launch, because the gate reads it while deciding.
        engine::SettingsStore::Player().SetInt("TrackFilterConfig", c.storedVerdict);
        // Without values the service is never pointed at the server, which is how the fetch is
        // made to fail.
        if (!c.served.empty()) {
            ServeValues(c.served);
            PointServiceAtServer();
        }
        Launch();
        EXPECT_EQ(sdk::ProductAnalyticsSdk::Status(), c.status);
        EXPECT_EQ(StoredVerdict(), c.verdictAfter);
        // Keeps the last case's verdict from staying behind in the player settings.
        engine::SettingsStore::Player().DeleteKey("TrackFilterConfig");
    }
}

TEST_F(TrackingSDKTest, FilterVerdictIsReportedOnce) {
    // No filter is served, so the good fetch ends in the do-not-send verdict, reported as
    // "US:Fail".
    ServeValues({{"TD_SDK_Enable", "true"}});
    PointServiceAtServer();
    Launch();
    DrainQueue();
    std::vector<std::string> filterEvents;
    // Picks out the filter events by name, as the sink may hold other events as well.
    for (const auto& event : sink->events())
        if (event.name == "CountryFilter") filterEvents.push_back(event.key + ":" + event.text);
    EXPECT_EQ(filterEvents, std::vector<std::string>{"US:Fail"});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "请求失败，用户被过滤"));
}

TEST_F(TrackingSDKTest, AnInstallOfExactlyTheLimitIsExpired) {
    auto& info = Demo1::Runtime::AppInfo::Instance();
    // 30240 minutes are 21 days. The second install time is ten minutes younger, which leaves room
    // for the time that passes before the check.
    info.InstallTime = engine::DateTime::Now().AddMinutes(-30240);
    EXPECT_TRUE(TrackingSDK::Instance().CheckExpired());
    info.InstallTime = engine::DateTime::Now().AddMinutes(-30230);
    EXPECT_FALSE(TrackingSDK::Instance().CheckExpired());
}

TEST_F(TrackingSDKTest, ASwitchUpdateWhileRunningDecidesAgain) {
    // The stored verdict gives the Normal status without a filter, so the later change can come
    // only from the switch.
    engine::SettingsStore::Player().SetInt("TrackFilterConfig", 1);
    ServeValues({{"TD_SDK_Enable", "true"}});
    PointServiceAtServer();
    Launch();
    ASSERT_EQ(sdk::ProductAnalyticsSdk::Status(), TrackStatus::Normal);
    Service().PushUpdate({{"TD_SDK_Enable", "false"}});
    // The pushed value takes effect in a later frame, hence the stepping.
    ASSERT_TRUE(StepUntil([] { return sdk::ProductAnalyticsSdk::Status() == TrackStatus::Stop; }));
}

TEST_F(TrackingSDKTest, TrackRunsTheBeforeActionsThenForwards) {
    std::vector<std::string> order;
    auto& gate = TrackingSDK::Instance();
    gate.AddBeforeTrackAction([&] { order.push_back("first"); });
    gate.AddBeforeTrackAction([&] { order.push_back("second"); });
    gate.Track("ride_end", R"({"score":3})");
    gate.Track("open");
    gate.UserSetOnce(R"({"first_park":"lake"})");
    // Two Track calls run both actions in the order they were added. UserSetOnce runs none, or
    // there would be six entries.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first", "second"}));
    // A Track without properties is forwarded with an empty record.
    EXPECT_EQ(sdk::ProductAnalyticsSdk::Record().Calls(),
              (std::vector<std::string>{"track ride_end {\"score\":3}", "track open {}", "setonce {\"first_park\":\"lake\"}"}));
    EXPECT_EQ(gate.GetDistinctId(), sdk::ProductAnalyticsSdk::GetDistinctId());
}

}  // namespace
