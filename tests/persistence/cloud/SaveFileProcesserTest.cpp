/*
 * Covers the save processer outside uploads and downloads: the upload record query, the default
 * addresses and flags, survival of scene loads, the restart request and the idle watch. Record()
 * runs one query to its callback. The idle watch tests set the platform through MakeOn, which
 * replaces the fixture's component, and then step the engine clock by fixed amounts so that
 * LasterTime can be compared exactly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Time.h"
#include "tests/persistence/cloud/CloudSaveFixture.h"

namespace cloud_testing {
namespace {

using ::testing::Pair;
using ::testing::UnorderedElementsAre;
using Ridgefell::SaveFileProcesser;

class SaveFileProcesserTest : public CloudSaveTest {
protected:
    void TearDown() override {
        // The restart request is kept by the application and not by the component, so it would
        // otherwise stay raised for the tests that follow.
        engine::Application::ClearRestartRequest();
        CloudSaveTest::TearDown();
    }

    std::optional<std::string> Record() {
        std::optional<std::string> record;
        int calls = 0;
        processer->GetUploadRecord("player 1", [&](const std::string& text) {
            record = text;
            ++calls;
        });
        RunUntil([&] { return calls > 0; });
        // The wait ends at the first call, and the exact count also catches a callback that ran
        // twice by then.
        EXPECT_EQ(calls, 1);
        return record;
    }

    // A processer made afresh on the given platform.
    engine::Handle<SaveFileProcesser> MakeOn(const std::string& platform, bool isEditor) {
        // Copies the current info so that only the platform and the editor flag change, and sets
        // it before the component is created, so that the new one sees it from the start. The
        // fixture's processer is destroyed here; use the returned handle instead.
        engine::ApplicationInfo info = engine::Application::Info();
        info.platform = platform;
        info.isEditor = isEditor;
        engine::Application::Configure(info);
        engine::DestroyImmediate(processer);
        return engine::SceneObject::Create("Watch")->AddComponent<SaveFileProcesser>();
    }
};

TEST_F(SaveFileProcesserTest, TheRecordQueryAsksForThePlayerAndReportsMilliseconds) {
    // The fake reports 1700000000.75 seconds. The fraction is dropped before the factor of 1000,
    // so the result ends in 000 and not in 750.
    EXPECT_EQ(Record(), "1700000000000");
    const auto seen = service.Requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/v1/get_info");
    EXPECT_THAT(seen[0].params, UnorderedElementsAre(Pair("package_name", "com.ridgefell.bikepark"), Pair("uid", "player 1")));
    EXPECT_EQ(seen[0].debugHeader, "true");
}

TEST_F(SaveFileProcesserTest, AFailedRecordQueryReportsMinusOneThousand) {
    service.Answer("/v1/get_info", "down", 502);
    EXPECT_EQ(Record(), "-1000");
    // A whole number such as 12 is refused, since utime has to be written as a floating-point
    // number.
    service.Answer("/v1/get_info", R"({"code":0,"msg":"","res":{"utime":12}})");
    EXPECT_EQ(Record(), "-1000");
    // Even without a request component the query must call back, or the caller would wait forever.
    engine::DestroyImmediate(web);
    EXPECT_EQ(Record(), "-1000");
}

TEST_F(SaveFileProcesserTest, CreationSetsTheInstanceAndTheAddressesShareTheServiceBase) {
    EXPECT_TRUE(SaveFileProcesser::Instance == processer);
    // A plain object shows the default values, whereas the fixture's processer is pointed at the
    // fake service.
    SaveFileProcesser fresh;
    // Takes the base from the upload address by cutting off the length of its path. The comparison
    // of uploadUrl below then confirms that the part cut off really was that path.
    const std::string base = fresh.uploadUrl.substr(0, fresh.uploadUrl.size() - std::string("/v1/upload").size());
    EXPECT_THAT(base, ::testing::StartsWith("https://"));
    EXPECT_EQ(fresh.uploadUrl, base + "/v1/upload");
    EXPECT_EQ(fresh.uploadReport, base + "/v1/upload/complete");
    EXPECT_EQ(fresh.downloadUrl, base + "/v1/download");
    EXPECT_EQ(fresh.recordUrl, base + "/v1/get_info");
    EXPECT_EQ(fresh.maxTimeOffset, 6.0f);
    EXPECT_TRUE(fresh.IsEditorOpen);
    EXPECT_TRUE(fresh.isDebug);
}

TEST_F(SaveFileProcesserTest, ItOutlivesSceneLoadsAndLogsEachOne) {
    engine::SceneManager::LoadScene("Trails");
    EXPECT_TRUE(processer);
    EXPECT_TRUE(web);  // on the same kept object
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnSceneLoaded ..........................................Trails"));
}

TEST_F(SaveFileProcesserTest, RestartAppAsksThePlatformToRestart) {
    processer->RestartApp();
    EXPECT_TRUE(engine::Application::RestartRequested());
}

TEST_F(SaveFileProcesserTest, TheIdleWatchFollowsTouchesOnMobile) {
    auto watch = MakeOn("Android", false);
    watch->IsEditorOpen = false;
    driver.Step(0.5f);
    // Turning the flag off does not close a watch that is already open on a mobile platform.
    EXPECT_TRUE(watch->IsOpenCheck());
    EXPECT_EQ(watch->LasterTime(), 0.0f);
    engine::Input::BeginTouch(0, {});
    driver.Step(0.5f);
    EXPECT_EQ(watch->LasterTime(), engine::Time::time());
    engine::Input::EndTouch(0);
    driver.Step(0.5f);  // the frame in which the finger lifts still counts its touch
    EXPECT_EQ(watch->LasterTime(), engine::Time::time());
    // The touch was last seen at 1.5 s. Twelve steps lead to 7.5 s, exactly 6 s later and not over
    // the limit of 6; the next step reaches 8.0 s and restarts the period. Steps of 0.5 are exact
    // in a float, so the comparisons can be exact too.
    const float touched = watch->LasterTime();
    for (int i = 0; i < 12; ++i) driver.Step(0.5f);  // 6 s without a touch: not yet over the period
    EXPECT_EQ(watch->LasterTime(), touched);
    driver.Step(0.5f);  // past the period: the watch starts again from now
    EXPECT_EQ(watch->LasterTime(), engine::Time::time());
    watch->CloseCheck();
    // The clock moves on to 8.5 s, but a closed watch must ignore the new touch.
    engine::Input::BeginTouch(1, {});
    driver.Step(0.5f);
    EXPECT_NE(watch->LasterTime(), engine::Time::time());
}

TEST_F(SaveFileProcesserTest, TheIdleWatchFollowsThePrimaryButtonInTheEditor) {
    auto watch = MakeOn("Linux", true);
    driver.Step(1.0f);
    // Button 1 is not the primary one, so LasterTime stays at 0 through the second step; button 0
    // then sets it to 3.0 in the third.
    engine::Input::PressMouseButton(1);
    driver.Step(1.0f);
    EXPECT_EQ(watch->LasterTime(), 0.0f);
    engine::Input::PressMouseButton(0);
    driver.Step(1.0f);
    EXPECT_EQ(watch->LasterTime(), 3.0f);
}

TEST_F(SaveFileProcesserTest, OffMobileTheIdleWatchRunsOnlyWhenAskedTo) {
    auto watch = MakeOn("Linux", false);
    EXPECT_TRUE(watch->IsOpenCheck());  // IsEditorOpen is on when it is created
    // Closed first, so that the last check is about OpenCheck alone: off mobile and with the flag
    // off, it leaves the watch closed.
    watch->CloseCheck();
    watch->IsEditorOpen = false;
    watch->OpenCheck();
    EXPECT_FALSE(watch->IsOpenCheck());
}

}  // namespace
}  // namespace cloud_testing
