#pragma once
// Player segmentation and interstitial pacing. The player is Blank until categorised, then Ad
// or NoAd by the rewarded videos watched on the first two days (and Ad after five in all), and
// Iap for good once they bought something: a paying player is never moved to Ad. Whenever the
// scripts close a full-screen panel, the pacing gate decides whether an interstitial may show
// now (safe period after start, panel closes between two, the category's interval, a quiet
// time after a rewarded video) and shows one through VoAds; the caller's onFinish is always
// called once, with whether an interstitial was shown. The category, counters and pacing
// settings are persistent properties made by Init. Main thread only; nothing runs before Init.

#include <functional>
#include <memory>
#include <string>

#include "persistence/observable/PersistentProperty.h"
#include "platform/engine/ApplicationPause.h"
#include "platform/engine/Component.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class UserCategoryManager : public engine::Component {
public:
    static constexpr int blankUser = 0;
    static constexpr int iapUser = 1;
    static constexpr int adUser = 2;
    static constexpr int noAdUser = 3;

    static inline engine::Handle<UserCategoryManager> instantiate;
    static const engine::Handle<UserCategoryManager>& _Instantiate() { return instantiate; }

    const float firstCategoryCheckInterval = 30;
    const float sesionExpire = 1800;
    const int day1CategoryAdUserThreshold = 1;
    const int day2CategoryAdUserThreshold = 8;
    const int longTimeCategoryAdUserThreshold = 5;
    const int showInterstitialCountInterval = 3;

    std::shared_ptr<IntPersistentProperty> userCategory;
    std::shared_ptr<IntPersistentProperty> totalRewardVideoWatched;
    std::shared_ptr<IntPersistentProperty> totalRewardVideoWatched_adjust;
    bool Initialized = false;

    void Init();
    static std::string GetUserCategoryStr(int category);
    void HaveBeenIap();
    void AddAdCount();
    // `onFinish` receives true when an interstitial started, false when the gate held it back.
    void OnCloseFullScreenPanel(std::function<void(bool)> onFinish);
    void SetLastShowInterstitial();

    float FirstCategoryTime() const { return firstCategoryTime->Value(); }
    void FirstCategoryTime(float value) { firstCategoryTime->Value(value); }
    float SafeSecond() const { return safeSecond->Value(); }
    void SafeSecond(float value) { safeSecond->Value(value); }
    bool ShowInterstitialEnable() const { return showInterstitialEnable->Value(); }
    void ShowInterstitialEnable(bool value) { showInterstitialEnable->Value(value); }
    float ShowInterstitialInterval_adUser() const { return showInterstitialInterval_adUser->Value(); }
    void ShowInterstitialInterval_adUser(float value) { showInterstitialInterval_adUser->Value(value); }
    float ShowInterstitialInterval_noAdUser() const { return showInterstitialInterval_noAdUser->Value(); }
    void ShowInterstitialInterval_noAdUser(float value) { showInterstitialInterval_noAdUser->Value(value); }
    float ShowInterstitialInterval_allUser_afterRewardVideo() const {
        return showInterstitialInterval_allUser_afterRewardVideo->Value();
    }
    void ShowInterstitialInterval_allUser_afterRewardVideo(float value) {
        showInterstitialInterval_allUser_afterRewardVideo->Value(value);
    }

    // The engine's pause report: going away refreshes the session and notes the time; coming
    // back starts the day-2 categorisation on a later day, or checks the session.
    void OnApplicationPause(bool paused);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnLeaveGame();
    void OnBackGame();
    void RefreshSesion();
    void ClearSesion();
    void CheckUserCategory();
    void StartDay1Category();
    void StartDay2Category();
    engine::Routine Day1CategoryDelayed();
    engine::Routine Day2CategoryDelayed();
    void Day1Category();
    void Day2Category();
    void LongTimeCategory();
    void CheckLongTimeCategory(int count);
    void SetCategory(int category) { userCategory->Value(category); }
    bool IsDay1() const;
    static engine::DateTime Today() { return engine::DateTime::Now().Date(); }

    std::shared_ptr<DateTimePersistentProperty> day1Date;
    std::shared_ptr<DateTimePersistentProperty> day2Date;
    std::shared_ptr<FloatPersistentProperty> sesionSustain;
    std::shared_ptr<DateTimePersistentProperty> lastLeaveGame;
    std::shared_ptr<FloatPersistentProperty> firstCategoryTime;
    std::shared_ptr<FloatPersistentProperty> safeSecond;
    std::shared_ptr<BoolPersistentProperty> showInterstitialEnable;
    std::shared_ptr<FloatPersistentProperty> showInterstitialInterval_adUser;
    std::shared_ptr<FloatPersistentProperty> showInterstitialInterval_noAdUser;
    std::shared_ptr<FloatPersistentProperty> showInterstitialInterval_allUser_afterRewardVideo;

    engine::DateTime lastShowInterstitial;
    int showInterstitialRemainCount = 0;
    engine::DateTime lastShowInterstitialInterval_allUser_afterRewardVideo;
    engine::DateTime lastSesionUpdateTime;
    float nextCheckSesion = 0;
    engine::RoutineId day1CategoryDelayed;
    engine::RoutineId day2CategoryDelayed;
    // Last, so that it stops listening before the rest goes.
    engine::ApplicationPause::Listening pauseListening_{[this](bool paused) { OnApplicationPause(paused); }};
};

}  // namespace Ridgefell
