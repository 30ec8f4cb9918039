/*
 * Tests how players are sorted into blank, Iap, Ad and NoAd, and how that category decides whether
 * closing a full-screen panel shows an interstitial. Videos, purchases, the timed session check
 * and a return to the game move the category; OnCloseFullScreenPanel then answers through its
 * callback. Category, video count and day dates are kept in VoPrefs, so tests that need a certain
 * past write it there before they call Init. The pacing tests call StartScene first and OpenGate
 * second, and then make the player an Ad player where interstitials are wanted.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/ApplicationPause.h"
#include "platform/engine/Lifetime.h"
#include "tests/services/adverts/AdvertFixture.h"

using Ridgefell::UserCategoryManager;
using Ridgefell::VoPrefs;
using sdk::MediationSdk;
using Vostra::VoAds;

namespace {

class UserCategoryTest : public AdvertTest {
protected:
    // The pacing without waits: no safe period, no intervals.
    void OpenGate() {
        segmentation->SafeSecond(-1);
        segmentation->ShowInterstitialInterval_adUser(0);
        segmentation->ShowInterstitialInterval_noAdUser(0);
        segmentation->ShowInterstitialInterval_allUser_afterRewardVideo(0);
    }
    // Collects one answer per close. The callback writes into a local vector, so each answer must
    // come before OnCloseFullScreenPanel returns; a missing one makes the result shorter than
    // count and fails the comparison.
    std::vector<bool> CloseSomePanels(int count) {
        std::vector<bool> shown;
        for (int i = 0; i < count; ++i) segmentation->OnCloseFullScreenPanel([&](bool s) { shown.push_back(s); });
        return shown;
    }
    // Drains the queue before looking, then searches everything the sink has received, so an event
    // sent earlier in the same test matches too.
    bool Sent(const std::string& key, const std::string& text) {
        DrainQueue();
        for (const auto& event : sink->events())
            if (event.name.find("UserCategory") != std::string::npos && event.key == key && event.text == text) return true;
        return false;
    }
};

}  // namespace

TEST_F(UserCategoryTest, CategoryTexts) {
    // The valid categories are 0 to 3; the values just outside, 4 and -1, both read as "Unknown".
    const std::vector<std::pair<int, std::string>> cases = {
        {0, "Blank"}, {1, "Iap"}, {2, "Ad"}, {3, "NoAd"}, {4, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [category, text] : cases) EXPECT_EQ(UserCategoryManager::GetUserCategoryStr(category), text);
}

TEST_F(UserCategoryTest, AFirstStartMakesTodayDayOneAndTheSessionCheckCategorisesWithoutVideos) {
    StartScene();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "not started"));
    EXPECT_EQ(VoPrefs::GetDateTime("Day1Date"), engine::DateTime::Now().Date());
    EXPECT_EQ(segmentation->userCategory->Value(), UserCategoryManager::blankUser);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "刷新会话, 等待下次检测"));  // the session is short yet
    // With the required session time at 0, the next check may sort the player. No video has been
    // watched, so the result is NoAd.
    segmentation->FirstCategoryTime(0);
    driver->Step(31);  // the next check, 30 s later
    Settle();
    EXPECT_EQ(segmentation->userCategory->Value(), UserCategoryManager::noAdUser);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "玩家被标记为noAdUser"));
    EXPECT_TRUE(Sent("Day1", "NoAd"));
}

TEST_F(UserCategoryTest, APayingPlayerIsNeverMovedToAd) {
    StartScene();
    segmentation->HaveBeenIap();
    EXPECT_TRUE(Sent("Iap", "BlankToIap"));
    // Five videos would make a blank player Ad, as the next test shows; six leave no doubt that
    // the paid category holds.
    for (int i = 0; i < 6; ++i) segmentation->AddAdCount();  // day 1, past the long-time threshold
    EXPECT_EQ(segmentation->userCategory->Value(), UserCategoryManager::iapUser);
    // A repeated purchase keeps the category but is still reported, as IapToIap.
    segmentation->HaveBeenIap();
    EXPECT_TRUE(Sent("Iap", "IapToIap"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "IapKeep"));
}

TEST_F(UserCategoryTest, FiveVideosMakeABlankPlayerAnAdPlayer) {
    StartScene();
    for (int i = 0; i < 5; ++i) segmentation->AddAdCount();
    EXPECT_EQ(segmentation->userCategory->Value(), UserCategoryManager::adUser);
    EXPECT_TRUE(Sent("LongTime", "BlankToAd"));
    EXPECT_EQ(VoPrefs::GetInt("TotalRewardVideoWatched"), 5);
}

// The attribution service hears of an advert player once: at the 14th video of day 1.
TEST_F(UserCategoryTest, TheFourteenthVideoOfDayOneMarksAnAdvertUser) {
    // Both rounds watch 15 videos, one past the 14th, so the exact comparison also catches a
    // second event. With Day1Date set to yesterday, the same count must send nothing.
    for (const bool dayOne : {true, false}) {
        SCOPED_TRACE(dayOne);
        sdk::AttributionSdk::Record().Clear();
        // Written before the manager is created and initialised, so that it starts from this day
        // and a count of 0, not from what the previous round left.
        VoPrefs::SaveDateTime("Day1Date", engine::DateTime::Now().Date().AddDays(dayOne ? 0 : -1));
        VoPrefs::SaveInt("TotalRewardVideoWatched", 0);
        auto object = engine::SceneObject::Create("UserCategory");
        const auto manager = object->AddComponent<UserCategoryManager>();
        manager->Init();
        for (int i = 0; i < 15; ++i) manager->AddAdCount();
        EXPECT_EQ(sdk::AttributionSdk::Record().Calls(),
                  dayOne ? std::vector<std::string>{"event adUser14"} : std::vector<std::string>{});
        // Removes this round's manager before the next round creates its own.
        engine::DestroyImmediate(*object);
    }
}

TEST_F(UserCategoryTest, TheFirstReturnOnALaterDaySortsByTheVideosSeen) {
    // Five videos make a player Ad at once, so the day-2 sorting meets fewer, or a payer.
    const std::vector<std::tuple<int, int, std::string>> cases = {
        {3, UserCategoryManager::blankUser, "BlankToNoAd"}, {8, UserCategoryManager::iapUser, "IapToIap"}};
    for (const auto& [videos, category, transition] : cases) {
        SCOPED_TRACE(videos);
        // Each case needs an empty past. The shared store is closed before its folder is deleted,
        // and VoPrefs::Init runs only once the folder exists again, so nothing from the previous
        // case survives in memory or on disk.
        engine::ResetEngine();
        driver.emplace();
        engine::SettingsStore::CloseShared();
        std::filesystem::remove_all(engine::Application::persistentDataPath());
        std::filesystem::create_directories(engine::Application::persistentDataPath());
        VoPrefs::Init();
        VoPrefs::SaveDateTime("Day1Date", engine::DateTime::Now().Date().AddDays(-1));
        VoPrefs::SaveInt("TotalRewardVideoWatched", videos);
        VoPrefs::SaveInt("UserCategory", category);
        // Set so high that the timed session check does not sort the player before the return to
        // the game does.
        VoPrefs::SaveInt("UserCategory_firstCategoryTime", 100000);
        segmentation = engine::SceneObject::Create("UserCategory")->AddComponent<UserCategoryManager>();
        segmentation->Init();
        // Pausing and resuming is the return that triggers the sorting: 3 videos turn a blank
        // player into NoAd, while a payer with 8 stays Iap.
        engine::ApplicationPause::Report(true);
        engine::ApplicationPause::Report(false);
        Settle();
        EXPECT_TRUE(Sent("Day2", transition));
        EXPECT_EQ(VoPrefs::GetDateTime("Day2Date"), engine::DateTime::Now().Date());
    }
}

TEST_F(UserCategoryTest, ThePacingGateShowsEveryThirdCloseAndAlwaysAnswers) {
    StartScene();
    OpenGate();
    for (int i = 0; i < 5; ++i) segmentation->AddAdCount();  // an Ad player
    // The third close shows an interstitial and the count starts again, so the fourth is the first
    // of a new round.
    EXPECT_EQ(CloseSomePanels(4), (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(MediationSdk::ShowCount(false), 1);
    // Not ready: nothing shown, the count is not used up, the next close tries again.
    Settle();
    // The Settle before this line lets the advert loaded after the first show arrive, so the
    // failure hits the reload that follows the next show.
    MediationSdk::FailNextLoads(false, 1);
    ASSERT_TRUE(VoAds::ShowInterstitial(nullptr));  // uses the loaded one; the reload fails
    Settle();
    EXPECT_FALSE(VoAds::IsInterstitialReady());
    // One close is already counted from above, so the second of these three is due. It and the
    // third find no advert ready and answer false without resetting the count.
    EXPECT_EQ(CloseSomePanels(3), (std::vector<bool>{false, false, false}));
    // Three seconds are enough for the failed load to be tried again.
    driver->Step(3);
    Settle();
    ASSERT_TRUE(VoAds::IsInterstitialReady());
    EXPECT_EQ(CloseSomePanels(1), std::vector<bool>{true});

    // Four closes would include a due one, so four times false shows that the switch overrides the
    // count and that callers are still answered.
    segmentation->ShowInterstitialEnable(false);
    EXPECT_EQ(CloseSomePanels(4), (std::vector<bool>(4, false)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "已关闭插屏功能"));
}

TEST_F(UserCategoryTest, ARewardedVideoHoldsInterstitialsBackForItsQuietTime) {
    StartScene();
    OpenGate();
    // Has to come after OpenGate, which sets this interval to 0. The videos that make the player
    // Ad also start the 300 s quiet time, and no time passes before the closes.
    segmentation->ShowInterstitialInterval_allUser_afterRewardVideo(300);
    for (int i = 0; i < 5; ++i) segmentation->AddAdCount();
    EXPECT_EQ(CloseSomePanels(4), (std::vector<bool>(4, false)));
    EXPECT_EQ(MediationSdk::ShowCount(false), 0);
}

TEST_F(UserCategoryTest, BlankAndPayingPlayersSeeNoInterstitials) {
    StartScene();
    OpenGate();
    // Three closes would be enough for an Ad player, so the refusals come from the category and
    // not from the count.
    EXPECT_EQ(CloseSomePanels(3), (std::vector<bool>(3, false)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "玩家未分类"));
    segmentation->HaveBeenIap();
    EXPECT_EQ(CloseSomePanels(3), (std::vector<bool>(3, false)));
    EXPECT_EQ(MediationSdk::ShowCount(false), 0);
}
