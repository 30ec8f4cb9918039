/*
 * Checks what becomes of one analytics event when it is handed to several services at once.
 * VoAnalytics puts each event in a queue, DrainQueue empties it, and the AnalyticsFanout sink
 * turns each event into calls on the cloud analytics, design event and social network SDKs, which
 * record them as strings. Those recordings, the current culture and the editor flag are
 * process-wide, so set-up and tear-down put them back around each test. Every event test logs
 * first, drains second and compares last.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Culture.h"
#include "platform/engine/EngineReset.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/DesignEventSdk.h"
#include "platform/sdk/SocialNetworkSdk.h"
#include "services/analytics/AnalyticsFanout.h"
#include "services/remoteconfig/CloudServicesSDK.h"
#include "tests/services/ServicesFixture.h"

namespace {

using Ridgefell::VoAnalytics;
using Strings = std::vector<std::string>;

class AnalyticsFanoutTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Set after the base set-up, so that the fanout is the sink in force when a test logs.
        VoAnalytics::SetSink(std::make_shared<Ridgefell::AnalyticsFanout>());
        sdk::CloudAnalyticsSdk::Record().Clear();
        sdk::AttributionSdk::Record().Clear();
        sdk::DesignEventSdk::Reset();
        // A reset leaves this SDK uninitialised, and in that state it records nothing, so Init has
        // to follow.
        sdk::SocialNetworkSdk::Reset();
        sdk::SocialNetworkSdk::Init();
        // Cloud analytics gets its share only while this flag is true.
        Demo1::Runtime::CloudServicesSDK::Instance().IsInitialized = true;
    }
    void TearDown() override {
        Demo1::Runtime::CloudServicesSDK::Instance().Reset();
        // The culture is global; left at German it would change number formatting for later tests.
        engine::Culture::SetCurrent(engine::Culture::Invariant());
        SetEditor(false);
        ServicesTest::TearDown();
    }
    static void SetEditor(bool inEditor) {
        // Copies the whole record and changes one field, so the other application settings
        // survive.
        engine::ApplicationInfo info = engine::Application::Info();
        info.isEditor = inEditor;
        engine::Application::Configure(info);
    }
    static void LogEveryForm() {
        VoAnalytics::LogEvent("EnterGame");
        VoAnalytics::LogEvent("Shop", "open");
        VoAnalytics::LogEvent("Level", "area", std::string("lake"));
        // An empty text is still a text event: design events keep the trailing colon in
        // "Level:note:", where the key-only "Shop:open" has none.
        VoAnalytics::LogEvent("Level", "note", std::string(""));
        VoAnalytics::LogEvent("Level", "rank", 5);
        VoAnalytics::LogEvent("Ride", "speed", 2.5f);
        VoAnalytics::LogEvent("Test", "k", "v", "ignored");
        DrainQueue();
    }
};

TEST_F(AnalyticsFanoutTest, EveryFormReachesEachServiceInItsShape) {
    engine::Culture::SetCurrent(engine::Culture::German());  // numbers still go out as "2.5"
    LogEveryForm();
    // All seven events arrive here. A key without a value is given the value "trigger", while an
    // empty text stays empty.
    EXPECT_EQ(sdk::CloudAnalyticsSdk::Record().Calls(),
              (Strings{"EnterGame", "Shop open=\"trigger\"", "Level area=\"lake\"", "Level note=\"\"", "Level rank=5",
                       "Ride speed=2.5", "Test k=\"v\""}));
    // Six calls for seven events: EnterGame has no key and is not sent to this service.
    EXPECT_EQ(sdk::DesignEventSdk::Record().Calls(),
              (Strings{"event Shop:open", "event Level:area:lake", "event Level:note:", "event Level:rank:5",
                       "event Ride:speed:2.5", "event Test:k:v"}));
    // With a value, name and key are joined by an underscore and the value serves as both
    // parameter name and content, as in Level_area {lake=lake}. Integers use the fixed parameter
    // fb_level, and an empty text falls back to the key-only shape.
    EXPECT_EQ(sdk::SocialNetworkSdk::Record().Calls(),
              (Strings{"EnterGame {=}", "Shop {open=}", "Level_area {lake=lake}", "Level {note=}",
                       "Level_rank {fb_level=5}", "Ride_speed {2.5=2.5}", "Test_k {v=v}"}));
}

TEST_F(AnalyticsFanoutTest, ServicesThatAreNotReadyMissTheirShareOnly) {
    Demo1::Runtime::CloudServicesSDK::Instance().IsInitialized = false;
    SetEditor(true);  // the social network takes only the float form inside the editor
    LogEveryForm();
    EXPECT_TRUE(sdk::CloudAnalyticsSdk::Record().Calls().empty());
    // The same six as with every service ready, so the other two do not hold this one back.
    EXPECT_EQ(sdk::DesignEventSdk::Record().Calls().size(), 6u);
    EXPECT_EQ(sdk::SocialNetworkSdk::Record().Calls(), Strings{"Ride_speed {2.5=2.5}"});

    sdk::SocialNetworkSdk::Reset();  // not initialised
    // Uses the float form because it is the one that passes inside the editor, which leaves the
    // missing Init as the only reason for an empty record.
    VoAnalytics::LogEvent("Ride", "speed", 1.0f);
    DrainQueue();
    EXPECT_TRUE(sdk::SocialNetworkSdk::Record().Calls().empty());
}

TEST_F(AnalyticsFanoutTest, TheTagGoesInFrontEverywhere) {
    // The tag is joined to the name without a separator: "B2" and "EnterGame" give "B2EnterGame".
    engine::SettingsStore::Framework().SetString("UserTestTag", "B2");
    VoAnalytics::LogEvent("EnterGame", "first");
    DrainQueue();
    EXPECT_EQ(sdk::CloudAnalyticsSdk::Record().Calls(), Strings{"B2EnterGame first=\"trigger\""});
    EXPECT_EQ(sdk::DesignEventSdk::Record().Calls(), Strings{"event B2EnterGame:first"});
    EXPECT_EQ(sdk::SocialNetworkSdk::Record().Calls(), Strings{"B2EnterGame {first=}"});
}

TEST_F(AnalyticsFanoutTest, CustomDimensionsAndAttribution) {
    VoAnalytics::SetCustomDimension(1, "whale");
    VoAnalytics::SetCustomDimension(3, "night");
    // Indexes 4 and 0 are refused: each logs an error and adds no dimension call.
    VoAnalytics::SetCustomDimension(4, "ignored");
    VoAnalytics::SetCustomDimension(0, "ignored");
    EXPECT_TRUE(sdk::DesignEventSdk::Record().Calls().empty());  // queued like the events
    DrainQueue();
    EXPECT_EQ(sdk::DesignEventSdk::Record().Calls(), (Strings{"dimension1 whale", "dimension3 night"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown custom dimension index: 4"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Unknown custom dimension index: 0"));

    // Attribution events skip the queue, so they are recorded without a drain. The longer form is
    // recorded as a purchase with its restored flag.
    VoAnalytics::AttributionLogEvent("ab12cd");
    VoAnalytics::AttributionLogEvent("ef34gh", "noads", true);
    VoAnalytics::TestEvent("a", "b", "c", "d");
    VoAnalytics::Output2Json("a", "b", "c");
    EXPECT_EQ(sdk::AttributionSdk::Record().Calls(), (Strings{"event ab12cd", "purchase ef34gh noads restored=true"}));
    // Also shows that TestEvent and Output2Json queue nothing.
    EXPECT_EQ(Ridgefell::AnalyticsMessageQueue::Instance().Count(), 0u);
}

}  // namespace
