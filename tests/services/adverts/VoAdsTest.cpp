#include <gtest/gtest.h>

#include "platform/settings/SettingsStore.h"
#include "tests/services/adverts/AdvertFixture.h"

using sdk::MediationSdk;
using Vostra::VoAds;

namespace {

struct Calls {
    int rewarded = 0;
    int canceled = 0;
    bool offMainThread = false;
};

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
    EXPECT_EQ(MediationSdk::LoadCount(false), 1);
}

// The SDK reports from its own thread; the callers' callbacks still run on the main thread,
// once, and only the one that fits the outcome.
TEST_F(AdvertTest, RewardedVideoOutcomesReachTheCallerOnceOnTheMainThread) {
    StartScene();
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
                calls.offMainThread |= std::this_thread::get_id() != mainThread;
            },
            [&] {
                ++calls.canceled;
                calls.offMainThread |= std::this_thread::get_id() != mainThread;
            }));
        ++shown;
        EXPECT_EQ(calls.rewarded + calls.canceled, 0);  // nothing at once
        Settle();
        EXPECT_EQ(calls.rewarded, expected.rewarded);
        EXPECT_EQ(calls.canceled, expected.canceled);
        EXPECT_FALSE(calls.offMainThread);
        EXPECT_TRUE(VoAds::IsRewardedVideoReady());  // the next one loaded after the show
    }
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
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(closes, 0);
    Settle();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(closeOffMainThread);
    EXPECT_TRUE(VoAds::ShowInterstitial(nullptr));  // no onShow: shows and calls nothing at once
    EXPECT_EQ(VoAds::interstitialSources(), std::vector<std::string>{"max"});
}

TEST_F(AdvertTest, FailedLoadsRetryAfterDoublingWaitsCappedAt64SecondsAndAResumeStartsOver) {
    MediationSdk::FailNextLoads(false, 8);
    StartScene();
    const auto waitsForNextLoad = [&](float seconds) {
        const int before = MediationSdk::LoadCount(false);
        driver->Step(seconds - 0.5f);
        Settle(2);
        const bool early = MediationSdk::LoadCount(false) != before;
        driver->Step(1.0f);
        Settle(3);
        return !early && MediationSdk::LoadCount(false) == before + 1;
    };
    for (const float seconds : {2.0f, 4.0f, 8.0f, 16.0f, 32.0f, 64.0f, 64.0f}) EXPECT_TRUE(waitsForNextLoad(seconds)) << seconds;
    // The 8th failure waits 64 s; a resume meanwhile starts the waits over: the 9th failure
    // waits 2 s, and that load succeeds.
    VoAds::OnResume();
    MediationSdk::FailNextLoads(false, 1);
    EXPECT_TRUE(waitsForNextLoad(64.0f));
    EXPECT_TRUE(waitsForNextLoad(2.0f));
    EXPECT_TRUE(VoAds::IsInterstitialReady());
    EXPECT_EQ(Vostra::MediationSource::instance()->retryAttemptInter(), 0);
}

TEST_F(AdvertTest, RevenueIsAddedUpOnTheMainThread) {
    StartScene();
    for (int i = 0; i < 3; ++i) {
        MediationSdk::SetNextShow(MediationSdk::ShowOutcome::ClosedWithReward, 0.004);
        ASSERT_TRUE(VoAds::ShowRewardedVideo([] {}));
        Settle();
    }
    EXPECT_NEAR(engine::SettingsStore::Player().GetFloat("_TotalRevenue"), 0.012f, 1e-6f);
}

TEST_F(AdvertTest, WithoutSegmentationARewardedVideoStillShowsAndIsNotCounted) {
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
    VoAds::skipAd = true;
    int rewarded = 0;
    EXPECT_TRUE(VoAds::ShowRewardedVideo([&] { ++rewarded; }));
    EXPECT_EQ(rewarded, 0);
    Settle();
    EXPECT_EQ(rewarded, 1);
    EXPECT_EQ(MediationSdk::ShowCount(true), 0);
    EXPECT_EQ(segmentation->totalRewardVideoWatched_adjust->Value(), 0);
}
#endif

TEST_F(AdvertTest, TheEditorUsesTheDummySourceThatAnswersAtOnce) {
    auto info = engine::Application::Info();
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
    EXPECT_EQ(MediationSdk::LoadCount(true), 0);
}
