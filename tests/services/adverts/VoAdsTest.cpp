/*
 * Runs the advert facade over a simulated mediation SDK and checks what callers, analytics and
 * stored totals see. A show request returns first; its outcome arrives on the SDK's thread, is
 * queued, and reaches the caller when a later frame drains the queue, which is why the tests
 * settle between asking and checking. Anything the facade reads while starting, such as planned
 * load failures, stored counts, ids or the editor flag, must be set before the scene starts. In
 * the SDK's load and show counters, false means interstitials and true means rewarded videos.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/ApplicationPause.h"
#include "platform/sdk/ProductAnalyticsSdk.h"
#include "platform/settings/SettingsStore.h"
#include "tests/services/adverts/AdvertFixture.h"

using sdk::MediationSdk;
using Vostra::VoAds;

namespace {

// What one show gave its caller. The expected cases fill it in field order, so {1, 0} means
// rewarded once and never cancelled.
struct Calls {
    int rewarded = 0;
    int canceled = 0;
    bool offMainThread = false;
};

// A player who has seen `count` rewarded videos in earlier runs.
void SeedWatchedVideos(int count) { Ridgefell::VoPrefs::SaveInt("TotalRewardVideoWatched_adjust", count); }

}  // namespace

TEST_F(AdvertTest, NothingShowsBeforeTheFacadeStartsAndItStartsOnce) {
    EXPECT_FALSE(VoAds::IsRewardedVideoReady());
    EXPECT_FALSE(VoAds::ShowRewardedVideo([] {}));
    EXPECT_FALSE(VoAds::ShowInterstitial([] {}));
    StartScene();
    EXPECT_TRUE(VoAds::initialized);
    EXPECT_EQ(MediationSdk::SdkKey(), "placeholder-sdk-key");
    EXPECT_TRUE(VoAds::IsInterstitialReady());
    EXPECT_TRUE(VoAds::IsRewardedVideoReady());
    VoAds::Initialize();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "VoAds 重复初始化"));
    // Still one load after two initialisations, so the repeated call logged its error without
    // loading again.
    EXPECT_EQ(MediationSdk::LoadCount(false), 1);
}

// The SDK reports from its own thread; the callers' callbacks still run on the main thread,
// once, and only the one that fits the outcome.
TEST_F(AdvertTest, RewardedVideoOutcomesReachTheCallerOnceOnTheMainThread) {
    StartScene();
    // Exactly one of the two callbacks fits each outcome. A video that fails to display counts as
    // cancelled, like one closed early.
    const std::vector<std::pair<MediationSdk::ShowOutcome, Calls>> cases = {
        {MediationSdk::ShowOutcome::ClosedWithReward, {1, 0}},
        {MediationSdk::ShowOutcome::ClosedWithoutReward, {0, 1}},
        {MediationSdk::ShowOutcome::DisplayFailed, {0, 1}},
    };
    int shown = 0;
    for (const auto& [outcome, expected] : cases) {
        SCOPED_TRACE(static_cast<int>(outcome));
        Calls calls;
        MediationSdk::SetNextShow(outcome);
        ASSERT_TRUE(VoAds::ShowRewardedVideo(
            [&] {
                ++calls.rewarded;
                // Accumulates with "or", so one call on a wrong thread is not hidden by a later
                // call on the right one.
                calls.offMainThread |= std::this_thread::get_id() != mainThread;
            },
            [&] {
                ++calls.canceled;
                calls.offMainThread |= std::this_thread::get_id() != mainThread;
            }));
        ++shown;
        // The SDK's thread may already have finished, but no frame has run since the request, so
        // nothing can have been delivered yet.
        EXPECT_EQ(calls.rewarded + calls.canceled, 0);  // nothing at once
        // Settling inside the round also keeps the callbacks from running after the calls object
        // they refer to is gone.
        Settle();
        EXPECT_EQ(calls.rewarded, expected.rewarded);
        EXPECT_EQ(calls.canceled, expected.canceled);
        EXPECT_FALSE(calls.offMainThread);
        EXPECT_TRUE(VoAds::IsRewardedVideoReady());  // the next one loaded after the show
    }
    // All three shows count, including the one closed early and the one that failed to display.
    // The stored preference holds the same 3.
    EXPECT_EQ(segmentation->totalRewardVideoWatched_adjust->Value(), shown);
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("TotalRewardVideoWatched_adjust"), shown);
}

TEST_F(AdvertTest, AnInterstitialCallsOnShowAtOnceAndOnCloseOnTheMainThreadLater) {
    StartScene();
    int shows = 0;
    int closes = 0;
    bool closeOffMainThread = false;
    ASSERT_TRUE(VoAds::ShowInterstitial([&] { ++shows; }, [&] {
        ++closes;
        closeOffMainThread = std::this_thread::get_id() != mainThread;
    }));
    // Unlike the close callback, onShow runs inside the call itself, before any frame is stepped.
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(closes, 0);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(closeOffMainThread);
    EXPECT_TRUE(VoAds::ShowInterstitial(nullptr));  // no onShow: shows and calls nothing at once
    EXPECT_EQ(VoAds::interstitialSources(), std::vector<std::string>{"max"});
}

TEST_F(AdvertTest, FailedLoadsRetryAfterDoublingWaitsCappedAt64SecondsAndAResumeStartsOver) {
    // Set before the scene starts, because the first load happens during startup and is the first
    // of the eight failures.
    MediationSdk::FailNextLoads(false, 8);
    StartScene();
    // True if exactly one load comes within about half a second of the given wait. For 2 s it
    // finds none after 1.5 s and two short frames, then one after another 1 s. The settling frames
    // also deliver that load's failure, which starts the next wait.
    const auto waitsForNextLoad = [&](float seconds) {
        const int before = MediationSdk::LoadCount(false);
        driver->Step(seconds - 0.5f);
        Settle(2);
        const bool early = MediationSdk::LoadCount(false) != before;
        driver->Step(1.0f);
        Settle(3);
        return !early && MediationSdk::LoadCount(false) == before + 1;
    };
    // The startup load is failure 1, so these seven waits lead to loads 2 to 8, which all fail.
    for (const float seconds : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) EXPECT_TRUE(waitsForNextLoad(seconds)) << seconds;
    // The 8th failure waits 64 s; a resume meanwhile starts the waits over: the 9th failure
    // waits 2 s, and that load succeeds.
    engine::ApplicationPause::Report(false);  // the engine's resume reaches the source
    MediationSdk::FailNextLoads(false, 1);
    // The resume resets the count but does not shorten the wait already running, so this load
    // still takes 64 s.
    EXPECT_TRUE(waitsForNextLoad(64.0f));
    EXPECT_TRUE(waitsForNextLoad(2.0f));
    EXPECT_TRUE(VoAds::IsInterstitialReady());
    // A successful load clears the attempt count, so a later failure would begin at 2 s again.
    EXPECT_EQ(Vostra::MediationSource::instance()->retryAttemptInter(), 0);
}

// Each displayed video adds its revenue to the stored total; the total leaves as one cloud
// event once it reaches 0.01 USD and starts again from 0. Each reward reports its own revenue.
TEST_F(AdvertTest, RevenueIsAddedUpAndSentOnceItReachesOneCent) {
    StartScene();
    // The sums run 0.004, 0.008, then 0.012, which passes 0.01, is sent and leaves 0. The single
    // 0.02 passes the limit alone.
    const std::vector<std::pair<double, float>> cases = {{0.004, 0.004f}, {0.004, 0.008f}, {0.004, 0.0f}, {0.02, 0.0f}};
    for (const auto& [revenue, stored] : cases) {
        MediationSdk::SetNextShow(MediationSdk::ShowOutcome::ClosedWithReward, revenue);
        ASSERT_TRUE(VoAds::ShowRewardedVideo([] {}));
        Settle();
        // The default of -1 tells a missing entry from a stored 0, which two of the cases expect.
        EXPECT_NEAR(engine::SettingsStore::Player().GetFloat("_TotalRevenue", -1.0f), stored, 1e-6f) << revenue;
    }
    const auto events = sdk::CloudAnalyticsSdk::Record().Calls();
    ASSERT_EQ(events.size(), 2u);
    const std::string prefix = "Ad_Impression_Revenue value=";
    const std::vector<double> totals = {0.012, 0.02};
    for (std::size_t i = 0; i < events.size(); ++i) {
        ASSERT_EQ(events[i].rfind(prefix, 0), 0u) << events[i];
        // stod stops at the space before "currency", so only the number is compared, with a
        // tolerance because the total is stored as a float.
        EXPECT_NEAR(std::stod(events[i].substr(prefix.size())), totals[i], 1e-6) << events[i];
        EXPECT_NE(events[i].find(" currency=\"USD\" adNetwork=\"SimulatedNetwork\" adFormat=\"REWARDED\""),
                  std::string::npos) << events[i];
    }
    const auto attribution = sdk::AttributionSdk::Record().Calls();
    // Per-video revenue goes out whatever the running total is: three reports of 0.004 and one of
    // 0.02, against two cloud events.
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "adrevenue mediation_sdk 0.004 USD"), 3);
    EXPECT_EQ(std::count(attribution.begin(), attribution.end(), "adrevenue mediation_sdk 0.02 USD"), 1);
}

TEST_F(AdvertTest, TheAttributionServiceStartsWithTheProductAnalyticsIdOnceTheSdkIsUp) {
    // Must come before the scene starts, since the id is passed on during startup, right after
    // "init".
    sdk::ProductAnalyticsSdk::SetDistinctId("player-42");
    StartScene();
    EXPECT_EQ(sdk::AttributionSdk::Record().Calls(), (std::vector<std::string>{"init", "user player-42"}));
    // The id is static state of the SDK, so it is cleared here to keep it out of later tests.
    sdk::ProductAnalyticsSdk::Reset();
}

// The 6th, 11th and 17th shown video raise the milestones, to the attribution service and as
// cloud events; the counter is persistent, so a restart goes on counting.
TEST_F(AdvertTest, TheSixthEleventhAndSeventeenthVideoRaiseMilestones) {
    // Seeded before startup, so the loop's first show is the 5th video and count equals the
    // running total after each show.
    SeedWatchedVideos(4);
    StartScene();
    std::vector<std::string> attribution;
    std::vector<std::string> cloud;
    for (int count = 5; count <= 18; ++count) {
        // Clearing before each show ties every recorded event to the count that raised it.
        sdk::AttributionSdk::Record().Clear();
        sdk::CloudAnalyticsSdk::Record().Clear();
        ASSERT_TRUE(VoAds::ShowRewardedVideo([] {}));
        // Read before settling, so a milestone must be raised inside the show call itself. The
        // prefix leaves out other attribution calls, such as revenue reports.
        for (const std::string& call : sdk::AttributionSdk::Record().Calls())
            if (call.rfind("event ", 0) == 0) attribution.push_back(std::to_string(count) + " " + call);
        for (const std::string& call : sdk::CloudAnalyticsSdk::Record().Calls())
            cloud.push_back(std::to_string(count) + " " + call);
        // Also lets the next video load; otherwise the next round's show would be refused.
        Settle();
    }
    EXPECT_EQ(attribution, (std::vector<std::string>{"6 event IMP6", "11 event IMP11", "17 event IMP17"}));
    EXPECT_EQ(cloud, (std::vector<std::string>{"6 ipu-L", "11 ipu-M", "17 ipu-H"}));
}

TEST_F(AdvertTest, WithoutSegmentationARewardedVideoStillShowsAndIsNotCounted) {
    // No segmentation component exists, so there is no counter to raise. The video must still play
    // and reward, with a warning as the only trace.
    StartScene(false);
    int rewarded = 0;
    EXPECT_TRUE(VoAds::ShowRewardedVideo([&] { ++rewarded; }));
    Settle();
    EXPECT_EQ(rewarded, 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no initialised UserCategoryManager"));
}

#ifndef NDEBUG
TEST_F(AdvertTest, SkippedAdvertsRewardThroughTheQueueAndCountNothing) {
    StartScene();
    // The switch is tested in debug builds only. The reward still waits for the queue, so it is 0
    // right after the call and 1 after settling.
    VoAds::skipAd = true;
    int rewarded = 0;
    EXPECT_TRUE(VoAds::ShowRewardedVideo([&] { ++rewarded; }));
    EXPECT_EQ(rewarded, 0);
    Settle();
    EXPECT_EQ(rewarded, 1);
    // No video reached the SDK, and the watched counter that feeds the milestones did not move.
    EXPECT_EQ(MediationSdk::ShowCount(true), 0);
    EXPECT_EQ(segmentation->totalRewardVideoWatched_adjust->Value(), 0);
}
#endif

TEST_F(AdvertTest, TheEditorUsesTheDummySourceThatAnswersAtOnce) {
    auto info = engine::Application::Info();
    // Configured before the scene starts, because the facade picks its advert source at startup.
    info.isEditor = true;
    engine::Application::Configure(info);
    StartScene();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "[DummySource] initialized"));
    int rewarded = 0;
    int canceled = 0;
    EXPECT_TRUE(VoAds::ShowRewardedVideo([&] { ++rewarded; }, [&] { ++canceled; }));
    Settle();
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(canceled, 0);
    // The simulated SDK loaded no rewarded video, so the reward came from the dummy source alone.
    EXPECT_EQ(MediationSdk::LoadCount(true), 0);
}
