/*
 * Runs the remote-configuration start from request to answer: a test gives the loopback server
 * some values, or the service a ready-made report, calls App().Init and steps frames until the
 * facade is loaded. The services are process-wide singletons, so StartProcess resets them both
 * before a test and between two runs inside one test, while the save folder stays and carries
 * activated values from run to run. Listeners and failures are therefore arranged after
 * StartProcess and before Init. Results are read from the facade, the load event, the service's
 * call list and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/analytics/TrackFilterConfig.h"
#include "services/remoteconfig/RemoteResourceConfig.h"
#include "tests/services/remoteconfig/RemoteConfigFixture.h"

namespace {

using Demo1::Runtime::RemoteConfigHelper;

// The keys have to fit the fixture: 1z2z3 comes from the version "1.2.3" set in StartProcess, and
// the rules key ends in _4 because the resource value above it announces version 4. Changing one
// without the other makes the rules lookup miss.
const std::map<std::string, std::string> kServerValues = {
    {"ResourceKey_1z2z3", R"({"ResourceVersion":4})"},
    {"RulesKey_1z2z3_4", "rules of version 4"},
    {"TD_SDK_Enable", "true"},
};

// The dots of "1.2.3" become z in the first two keys, and the rules key also takes the number
// passed in, so 7 gives RulesKey_1z2z3_7. The last two keys are the same for every version.
TEST_F(RemoteConfigTest, KeysCarryTheApplicationVersion) {
    EXPECT_EQ(RemoteConfigHelper::GetResourceJsonKey(), "ResourceKey_1z2z3");
    EXPECT_EQ(RemoteConfigHelper::GetRulesJsonKey(7), "RulesKey_1z2z3_7");
    EXPECT_EQ(RemoteConfigHelper::GetFilterKey(), "TrackFilterConfig");
    EXPECT_EQ(RemoteConfigHelper::GetTDSDKEnableKey(), "TD_SDK_Enable");
}

TEST_F(RemoteConfigTest, FetchOverHttpLoadsOnceAndAnswersWaitingReaders) {
    ServeValues(kServerValues);
    PointServiceAtServer();
    std::vector<bool> loaded;
    // The listener is added before Init, so a load event raised at any point of the start is
    // counted.
    Cloud().OnRemoteConfigLoaded.AddListener([&](bool success) { loaded.push_back(success); });
    std::vector<std::string> answers;
    App().GetValue("TD_SDK_Enable", [&](const std::string& value) { answers.push_back(value); });
    driver->Step(0.1f);
    EXPECT_TRUE(answers.empty());  // asked before Init: waits for the first fetch

    App().Init(false);
    // Init only starts the fetch. The reply comes through the server's thread and is taken up in
    // later frames, hence StepUntil rather than a direct check.
    EXPECT_FALSE(App().IsLoaded);
    ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));
    EXPECT_EQ(loaded, std::vector<bool>{true});
    EXPECT_EQ(answers, std::vector<std::string>{"true"});
    EXPECT_TRUE(Cloud().IsInitialized);
    // A successful fetch leaves the local table unset; the failure cases below expect it to be
    // filled.
    EXPECT_FALSE(App().localDataDic.has_value());
    EXPECT_EQ(RemoteConfigHelper::RemoteResourceVersion, 4);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "resource ResourceKey_1z2z3 : {\"ResourceVersion\":4}"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rule RulesKey_1z2z3_4 : rules of version 4"));
    // The whole list is compared, so both the order and the absence of extra calls count:
    // dependencies first, then the update listener, one fetch with 0, and activation last.
    EXPECT_EQ(Service().Calls(), (std::vector<std::string>{"CheckAndFixDependencies", "SetUpdateListener", "Fetch(0)", "Activate"}));
    EXPECT_EQ(App().GetValueSync("missing"), "");

    DrainQueue();
    ASSERT_EQ(sink->events().size(), 1u);
    EXPECT_EQ(sink->events()[0].name, "RemoteConfig");
    EXPECT_EQ(sink->events()[0].key, "Ready");

    // Further frames would expose a second load event or a reader that is answered twice.
    for (int i = 0; i < 5; ++i) driver->Step(0.1f);
    EXPECT_EQ(loaded.size(), 1u);
    EXPECT_EQ(answers.size(), 1u);
}

// Each failure ends the first fetch once with false: the facade is loaded with the local table,
// and on a device reads answer the values activated in an earlier run.
TEST_F(RemoteConfigTest, FailedStartsAndFetchesLoadWithTheFallback) {
    // One way to fail: arrange runs after the process is restarted and before Init, and logged is
    // the text that must then appear in the log.
    struct Case {
        const char* name;
        std::function<void(RemoteConfigTest&)> arrange;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"dependencies missing",
         [](RemoteConfigTest&) { Service().dependencyStatus = sdk::DependencyStatus::UnavailableMissing; },
         "Could not resolve all cloud services dependencies: UnavailableMissing"},
        {"cancelled",
         [](RemoteConfigTest&) { Service().nextFetch = sdk::FetchReport{sdk::FetchTaskState::Canceled, "", sdk::LastFetchStatus::Failure, {}, ""}; },
         "Fetch canceled."},
        {"server error",
         [](RemoteConfigTest& test) {
             // The body is still the valid object {}, so the status 500 is the only reason for
             // this failure.
             test.ServeValues({}, 500);
             test.PointServiceAtServer();
         },
         "Fetch encountered an error.HTTP status 500"},
        {"not a JSON object",
         [](RemoteConfigTest& test) {
             // The status goes back to 200 here and the text is valid JSON; only its being an
             // array makes it unusable.
             test.ServeBody("[1, 2]");
             test.PointServiceAtServer();
         },
         "Fetch encountered an error.the reply is not a JSON object"},
        {"nothing listens",
         [](RemoteConfigTest&) {
             // The port is static because the request is made after this lambda has returned; a
             // local object would be gone by then.
             static web_testing::ClosedPort closed;
             Service().serverUrl = closed.Url("/config");
         },
         "Fetch encountered an error."},
        {"throttled",
         [](RemoteConfigTest&) {
             // The task itself counts as Completed although the fetch failed, so the outcome has
             // to be read from the second status and the reason.
             Service().nextFetch = sdk::FetchReport{sdk::FetchTaskState::Completed, "", sdk::LastFetchStatus::Failure,
                                                   sdk::FetchFailureReason::Throttled, "12:00"};
         },
         "Fetch throttled until 12:00"},
        {"pending",
         [](RemoteConfigTest&) { Service().nextFetch = sdk::FetchReport{sdk::FetchTaskState::Completed, "", sdk::LastFetchStatus::Pending, {}, ""}; },
         "Latest Fetch call still pending."},
        {"activation fails",
         [](RemoteConfigTest& test) {
             // The server now says "false", but those values are fetched and not activated. The
             // loop's check for "true" shows that they do not leak into reads.
             test.ServeValues({{"TD_SDK_Enable", "false"}});
             test.PointServiceAtServer();
             Service().nextActivationFails = true;
         },
         "Activating the fetched remote configuration failed."},
    };
    // An earlier run activated the server's values.
    ServeValues(kServerValues);
    PointServiceAtServer();
    App().Init(false);
    ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));

    // The server belongs to the fixture and outlives StartProcess, so a body and status set by one
    // case stay until another ServeBody or ServeValues call replaces both.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartProcess(false);
        log.Clear();
        c.arrange(*this);
        std::vector<bool> loaded;
        Cloud().OnRemoteConfigLoaded.AddListener([&](bool success) { loaded.push_back(success); });
        App().Init(false);
        ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));
        // Three more frames after loading give a second event the chance to show up; loaded must
        // still hold exactly one false.
        for (int i = 0; i < 3; ++i) driver->Step(0.1f);
        EXPECT_EQ(loaded, std::vector<bool>{false});
        // Some cases log at Info and others at Error, so either level is accepted.
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.logged) || log.Contains(engine::LogLevel::Error, c.logged));
        EXPECT_TRUE(App().useLocalData);
        ASSERT_TRUE(App().localDataDic.has_value());
        EXPECT_EQ(App().localDataDic->size(), 3u);
        EXPECT_EQ(App().GetValueSync("TD_SDK_Enable"), "true");  // the earlier run's value
        // FreshProcess set this to 0, so 4 proves that the version was read again from the values
        // activated in the earlier run.
        EXPECT_EQ(RemoteConfigHelper::RemoteResourceVersion, 4);
    }
}

// In the editor a failed fetch makes reads come from the local table. Its resource version is 0,
// which is why the rules key looked up ends in _0.
TEST_F(RemoteConfigTest, EditorReadsTheLocalTableAfterAFailedFetch) {
    StartProcess(true);
    Service().nextFetch = sdk::FetchReport{sdk::FetchTaskState::Faulted, "offline", sdk::LastFetchStatus::Failure,
                                          sdk::FetchFailureReason::Error, ""};
    App().Init(false);
    ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));
    EXPECT_EQ(App().GetValueSync("ResourceKey_1z2z3"), R"({"ResourceVersion":0})");
    EXPECT_EQ(App().GetValueSync("RulesKey_1z2z3_0"), "");
    EXPECT_EQ(App().GetValueSync("TrackFilterConfig"), R"({"CountryFilters":[],"DefaultPercentage":0})");
    EXPECT_EQ(App().GetValueSync("TD_SDK_Enable"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rule RulesKey_1z2z3_0 : "));
}

TEST_F(RemoteConfigTest, EditorLocalModeIsLoadedAtOnceWithoutThePlatform) {
    StartProcess(true);
    App().Init(true);
    EXPECT_TRUE(App().IsLoaded);
    EXPECT_TRUE(Service().Calls().empty());
    // Starting from "unset" tells an empty answer from no answer at all. No frame is stepped, so
    // the callback has to run inside GetValue.
    std::string answer = "unset";
    App().GetValue("TD_SDK_Enable", [&](const std::string& value) { answer = value; });
    EXPECT_EQ(answer, "");
}

TEST_F(RemoteConfigTest, ReadersWaitAtMostTheSetTimeForASlowFetch) {
    ServeValues(kServerValues);
    PointServiceAtServer();
    // The fetch takes 30 s but readers wait only 2 s: after 1.5 s nobody is answered, and after
    // 1.5 + 1.0 = 2.5 s the reader is.
    Service().answerDelaySeconds = 30.0;
    App().valueWaitSeconds = 2.0f;
    std::vector<bool> loaded;
    Cloud().OnRemoteConfigLoaded.AddListener([&](bool success) { loaded.push_back(success); });
    std::vector<std::string> answers;
    App().Init(false);
    App().GetValue("ResourceKey_1z2z3", [&](const std::string& value) { answers.push_back(value); });
    driver->Step(1.5f);
    EXPECT_TRUE(answers.empty());
    driver->Step(1.0f);
    ASSERT_EQ(answers.size(), 1u);
    // Running out of time also marks the facade as loaded, although the fetch is still under way
    // and the load event has not been raised.
    EXPECT_TRUE(App().IsLoaded);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Remote configuration has not loaded within 2 s"));

    EXPECT_EQ(App().GetValueSync("ResourceKey_1z2z3"), "");  // nothing activated yet on this device
    // One-second frames cover the rest of the 30 s well within StepUntil's limit of 400 frames.
    // The late values are then readable.
    ASSERT_TRUE(StepUntil([&] { return !loaded.empty(); }, 1.0f));
    EXPECT_EQ(App().GetValueSync("ResourceKey_1z2z3"), R"({"ResourceVersion":4})");
    EXPECT_EQ(RemoteConfigHelper::RemoteResourceVersion, 0);  // read once, when the facade loaded
}

// No Init has run here. A synchronous read neither waits nor throws; it logs an error and gives
// empty text.
TEST_F(RemoteConfigTest, ReadBeforeLoadingLogsAndAnswersEmpty) {
    EXPECT_EQ(App().GetValueSync("TD_SDK_Enable"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AppServer is not loaded when load key TD_SDK_Enable"));
}

TEST_F(RemoteConfigTest, RealTimeUpdatesReachTheFacadeAfterActivation) {
    ServeValues(kServerValues);
    PointServiceAtServer();
    std::vector<std::string> updates;
    App().OnRemoteConfigUpdated.AddListener(
        [&](const std::string& key, const std::string& value) { updates.push_back(key + "=" + value); });
    App().Init(false);
    ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));

    // One push with two keys reaches the listener as two calls, one for each key with its new
    // value.
    Service().PushUpdate({{"TD_SDK_Enable", "false"}, {"TrackFilterConfig", "{}"}});
    ASSERT_TRUE(StepUntil([&] { return updates.size() == 2; }));
    EXPECT_EQ(updates, (std::vector<std::string>{"TD_SDK_Enable=false", "TrackFilterConfig={}"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Auto-fetch has received a new config. Updated keys: TD_SDK_Enable, TrackFilterConfig"));

    // An error on the update stream is only logged; the count of updates stays at two.
    Service().PushUpdateError("ConfigUpdateStreamFailed");
    driver->Step(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Error occurred while listening: ConfigUpdateStreamFailed"));
    EXPECT_EQ(updates.size(), 2u);
}

TEST_F(RemoteConfigTest, CrashHookKeepsOneCutKeyForErrorsOnly) {
    App().Init(false);
    ASSERT_TRUE(StepUntil([] { return App().IsLoaded; }));
    // Clears whatever the start itself reported, so the exact comparisons below see only this
    // test's messages.
    sdk::CrashReporter::Reset();
    // With 8 bytes kept, "ab" takes 2 and each é takes 2, so 2 + 3 × 2 = 8 keeps "abééé" and drops
    // " first".
    Cloud().crashMessageBytes = 8;
    engine::Log::Warning("just a warning");
    engine::Log::Error("ab\xC3\xA9\xC3\xA9\xC3\xA9 first");  // "abééé first": the cut falls inside an é
    engine::Log::Error("second");
    // The custom key is overwritten by the later error, while the exception list keeps both in
    // order. The warning appears in neither.
    EXPECT_EQ(sdk::CrashReporter::CustomKeys(), (std::map<std::string, std::string>{{"last_error_message", "second"}}));
    EXPECT_EQ(sdk::CrashReporter::RecordedExceptions(), (std::vector<std::string>{"ab\xC3\xA9\xC3\xA9\xC3\xA9", "second"}));
}

TEST_F(RemoteConfigTest, RecordsReadFromTheirJson) {
    EXPECT_EQ(Demo1::Runtime::RemoteResourceConfig::FromJson(R"({"ResourceVersion":12})")->ResourceVersion, 12);
    // A missing field is not an error and reads as 0; text that is no object, or a field of the
    // wrong type, gives no record at all.
    EXPECT_EQ(Demo1::Runtime::RemoteResourceConfig::FromJson("{}")->ResourceVersion, 0);
    for (const char* bad : {"", "nonsense", "[]", R"({"ResourceVersion":"x"})"})
        EXPECT_FALSE(Demo1::Runtime::RemoteResourceConfig::FromJson(bad).has_value()) << bad;
    const auto filter = Demo1::Runtime::TrackFilterConfig::FromJson(
        R"({"DefaultPercentage":30,"CountryFilters":[{"Countries":["US","DE"],"Percentage":80}]})");
    ASSERT_TRUE(filter.has_value());
    EXPECT_EQ(filter->DefaultPercentage, 30);
    ASSERT_EQ(filter->CountryFilters.size(), 1u);
    EXPECT_EQ(filter->CountryFilters[0].Countries, (std::vector<std::string>{"US", "DE"}));
    EXPECT_FALSE(Demo1::Runtime::TrackFilterConfig::FromJson(R"({"DefaultPercentage":"x"})").has_value());
}

}  // namespace
