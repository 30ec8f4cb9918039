/*
 * Sorts the player as blank, ad, no-ad or paying, and uses that category to decide whether closing
 * a full-screen panel may show an interstitial. Init comes first: it creates the persistent values
 * that the other methods read and write. The category then moves with session length (polled by
 * Update), a change of day seen on return to the game, the count of reward videos, or a purchase.
 * Through all of these a paying player stays paying, and an ad user can only become paying.
 */
#include "services/segmentation/UserCategoryManager.h"

#include <fmt/format.h>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "services/adverts/VoAds.h"
#include "services/analytics/VoAnalytics.h"

namespace Ridgefell {

namespace {

// A tenth of the largest float: the per-frame check waits until a return to the game.
constexpr float checkNever = 3.4028235e37f;

// Negative when the clock has been set back since `then`.
double SecondsSince(const engine::DateTime& then) { return (engine::DateTime::Now() - then).TotalSeconds(); }

// The whole local date as one number (yyyymmdd), for the once-a-day online event.
int DateNumber(const engine::DateTime& date) { return date.Year() * 10000 + date.Month() * 100 + date.Day(); }

}  // namespace

void UserCategoryManager::Awake() { instantiate = engine::Handle<UserCategoryManager>::From(this); }

std::string UserCategoryManager::GetUserCategoryStr(int category) {
    switch (category) {
        case blankUser: return "Blank";
        case iapUser: return "Iap";
        case adUser: return "Ad";
        case noAdUser: return "NoAd";
        default: return "Unknown";
    }
}

void UserCategoryManager::Init() {
    // Timers and session state live in this component, so it must survive scene changes.
    engine::DontDestroyOnLoad(sceneObject());
    showInterstitialRemainCount = showInterstitialCountInterval;
    // With both times at the minimum, the elapsed times are huge at first, so neither interval
    // holds back the first interstitial.
    lastShowInterstitial = engine::DateTime::MinValue();
    lastShowInterstitialInterval_allUser_afterRewardVideo = engine::DateTime::MinValue();
    // The strings are storage keys: correcting a spelling such as "SesionSustain" would lose the
    // values players already have. A date at MinValue means "not set yet" throughout this class.
    day1Date = DateTimePersistentProperty::Create("Day1Date", engine::DateTime::MinValue());
    day2Date = DateTimePersistentProperty::Create("Day2Date", engine::DateTime::MinValue());
    sesionSustain = FloatPersistentProperty::Create("SesionSustain", 0.0f);
    lastLeaveGame = DateTimePersistentProperty::Create("LastLeaveGame", engine::DateTime::MinValue());
    userCategory = IntPersistentProperty::Create("UserCategory", blankUser);
    firstCategoryTime = FloatPersistentProperty::Create("UserCategory_firstCategoryTime", 900.0f);
    safeSecond = FloatPersistentProperty::Create("UserCategory_safeSecond", 75.0f);
    showInterstitialEnable = BoolPersistentProperty::Create("UserCategory_showInterstitialEnable", true);
    showInterstitialInterval_adUser =
        FloatPersistentProperty::Create("UserCategory_showInterstitialInterval_adUser", 600.0f);
    showInterstitialInterval_noAdUser =
        FloatPersistentProperty::Create("UserCategory_showInterstitialInterval_noAdUser", 300.0f);
    showInterstitialInterval_allUser_afterRewardVideo =
        FloatPersistentProperty::Create("UserCategory_showInterstitialInterval_allUser_afterRewardVideo", 300.0f);
    const auto sendToday = IntPersistentProperty::Create("SendToday", -1);
    const int today = DateNumber(engine::DateTime::Now());
    // The stored -1 matches no date, so the very first start sends the event; later starts on the
    // same local day do not.
    if (sendToday->Value() != today) {
        sendToday->Value(today);
        VoAnalytics::LogEvent("UserCategory", "Online", userCategory->Value());
    }
    totalRewardVideoWatched = IntPersistentProperty::Create("TotalRewardVideoWatched", 0);
    totalRewardVideoWatched_adjust = IntPersistentProperty::Create("TotalRewardVideoWatched_adjust", 0);
    // Set on the first start only; every later day comparison is made against this date.
    if (!(day1Date->Value() > engine::DateTime::MinValue())) day1Date->Value(Today());
    lastSesionUpdateTime = engine::DateTime::Now();
    // Settles the category from the stored count before the observer below takes over for later
    // changes. It reads userCategory and the video count, so both must exist by now.
    LongTimeCategory();
    totalRewardVideoWatched->AddObserver([this](int count) { CheckLongTimeCategory(count); });
    // Set last, because Update takes it as the sign that all the persistent values exist.
    Initialized = true;
}

void UserCategoryManager::Update() {
    if (Initialized && engine::Time::unscaledTime() >= nextCheckSesion) CheckUserCategory();
}

// The engine may pause before Init has run, which is why the methods called from here test their
// persistent values for null.
void UserCategoryManager::OnApplicationPause(bool paused) {
    if (paused) {
        OnLeaveGame();
    } else {
        OnBackGame();
    }
}

void UserCategoryManager::OnLeaveGame() {
    engine::Log::Warning("OnLeaveGame");
    RefreshSesion();
    if (lastLeaveGame) lastLeaveGame->Value(engine::DateTime::Now());
}

void UserCategoryManager::OnBackGame() {
    engine::Log::Warning("OnBackGame");
    if (!day1Date || !day2Date) return;
    const engine::DateTime today = Today();
    // A day after the first, with no second day recorded, starts the day 2 classification. A date
    // before the first day, as after setting the clock back, starts it too. Anything else goes on
    // with the session check.
    if (day1Date->Value() > engine::DateTime::MinValue() && today > day1Date->Value().Date() &&
        !(day2Date->Value() > engine::DateTime::MinValue())) {
        StartDay2Category();
    } else if (today < day1Date->Value().Date()) {
        engine::Log::Warning("Time error, force Day2Category");
        StartDay2Category();
    } else {
        CheckUserCategory();
    }
}

void UserCategoryManager::RefreshSesion() {
    if (!sesionSustain) return;
    const engine::DateTime now = engine::DateTime::Now();
    // Adds the time since the last update, so calls may come at uneven intervals: 40 stored
    // seconds and an update 25 seconds ago give 65. Moving lastSesionUpdateTime along keeps the
    // same seconds from being counted twice.
    sesionSustain->Value(sesionSustain->Value() + static_cast<float>((now - lastSesionUpdateTime).TotalSeconds()));
    lastSesionUpdateTime = now;
}

void UserCategoryManager::ClearSesion() {
    if (!sesionSustain) return;
    sesionSustain->Value(0.0f);
    lastSesionUpdateTime = engine::DateTime::Now();
}

// An expired session and a long enough one both go on to the day 1 classification; one that is too
// short only sets the time of the next check. The stored length is compared before it is
// refreshed: with a limit of 900 and 890 stored, this pass adds the elapsed time and a later one
// finds the limit reached.
void UserCategoryManager::CheckUserCategory() {
    if (lastLeaveGame->Value() > engine::DateTime::MinValue() && SecondsSince(lastLeaveGame->Value()) > sesionExpire) {
        engine::Log::Info("会话过期");
        ClearSesion();
    } else if (sesionSustain->Value() < FirstCategoryTime()) {
        engine::Log::Info("刷新会话, 等待下次检测");
        RefreshSesion();
        nextCheckSesion = engine::Time::unscaledTime() + firstCategoryCheckInterval;
        return;
    } else {
        engine::Log::Info("会话时长足够第一次分类");
        RefreshSesion();
    }
    StartDay1Category();
    // Ends the polling from Update. OnBackGame calls this method directly, and a session found too
    // short then sets a real time again.
    nextCheckSesion = checkNever;
}

void UserCategoryManager::StartDay1Category() {
    // A routine still under way is not started twice. It empties this handle at its end, which
    // lets a later call start a new one.
    if (!day1CategoryDelayed) day1CategoryDelayed = StartRoutine(Day1CategoryDelayed());
}

void UserCategoryManager::StartDay2Category() {
    if (!day2CategoryDelayed) day2CategoryDelayed = StartRoutine(Day2CategoryDelayed());
}

engine::Routine UserCategoryManager::Day1CategoryDelayed() {
    // The condition is true from the start: the wait is for no event and only puts a suspension
    // point before the classification.
    co_await engine::WaitUntil{[] { return true; }};
    Day1Category();
    day1CategoryDelayed = {};
}

engine::Routine UserCategoryManager::Day2CategoryDelayed() {
    co_await engine::WaitUntil{[] { return true; }};
    Day2Category();
    day2CategoryDelayed = {};
}

bool UserCategoryManager::IsDay1() const { return Today() == day1Date->Value().Date(); }

void UserCategoryManager::Day1Category() {
    engine::Log::Warning("Day1Category, " + engine::DateTime::Now().ToString());
    // Only a blank player on the first day is classified here, so repeated session checks cannot
    // change a category once given.
    if (userCategory->Value() != blankUser || !IsDay1()) {
        engine::Log::Warning("Today is not day1");
        return;
    }
    const bool noAd = totalRewardVideoWatched->Value() < day1CategoryAdUserThreshold;
    SetCategory(noAd ? noAdUser : adUser);
    // Written at error level, so the log hook in CloudServicesSDK, once added, also sends it to
    // the crash reporter.
    engine::Log::Error(noAd ? "玩家被标记为noAdUser" : "玩家被标记为adUser");
    VoAnalytics::LogEvent("UserCategory", "Day1", std::string(noAd ? "NoAd" : "Ad"));
    engine::Log::Warning("第一天分类:" + GetUserCategoryStr(userCategory->Value()));
}

void UserCategoryManager::Day2Category() {
    engine::Log::Warning("Day2Category, " + engine::DateTime::Now().ToString());
    if (day2Date->Value() > engine::DateTime::MinValue()) {
        engine::Log::Warning("Today is not day2");
        return;
    }
    // Recorded before the classification, so that the second day is handled once, whatever
    // category comes out.
    day2Date->Value(Today());
    const int before = userCategory->Value();
    // Blank and no-ad players are judged again by their video count; the other two keep their
    // category. A no-ad player at the threshold is reported as "NoAdToAd", a kept ad user as
    // "AdToAd".
    if (before != iapUser && before != adUser)
        SetCategory(totalRewardVideoWatched->Value() < day2CategoryAdUserThreshold ? noAdUser : adUser);
    const std::string transition = GetUserCategoryStr(before) + "To" + GetUserCategoryStr(userCategory->Value());
    engine::Log::Warning("第二天分类:" + transition);
    VoAnalytics::LogEvent("UserCategory", "Day2", transition);
}

void UserCategoryManager::LongTimeCategory() {
    const int before = userCategory->Value();
    // This runs on each change of the count; leaving early for an ad user means the change below
    // is reported only once.
    if (before == iapUser || before == adUser || totalRewardVideoWatched->Value() < longTimeCategoryAdUserThreshold)
        return;
    SetCategory(adUser);
    const std::string transition = GetUserCategoryStr(before) + "To" + GetUserCategoryStr(adUser);
    engine::Log::Warning("长期分类:" + transition);
    VoAnalytics::LogEvent("UserCategory", "LongTime", transition);
}

void UserCategoryManager::CheckLongTimeCategory(int count) {
    LongTimeCategory();
    // An exact match rather than "at least", so the fifteenth video does not send the event again.
    // On the first day a count of 14 sends "adUser14".
    if (!IsDay1() || count != 14) return;
    engine::Log::Error("是个广告用户" + std::to_string(count));
    VoAnalytics::AttributionLogEvent(fmt::format("adUser{0}", count));
}

void UserCategoryManager::AddAdCount() {
    // Writing the count notifies the observer added in Init, which may itself turn the player into
    // an ad user.
    totalRewardVideoWatched->Value(totalRewardVideoWatched->Value() + 1);
    // Starts the pause after a reward video that OnCloseFullScreenPanel respects.
    lastShowInterstitialInterval_allUser_afterRewardVideo = engine::DateTime::Now();
    // The fifth video on the first day makes an ad user without waiting for the session to be long
    // enough; a paying player is left alone.
    if (IsDay1() && totalRewardVideoWatched->Value() >= 5 && userCategory->Value() != iapUser) SetCategory(adUser);
}

void UserCategoryManager::HaveBeenIap() {
    if (userCategory->Value() == iapUser) {
        VoAnalytics::LogEvent("UserCategory", "Iap", std::string("IapToIap"));
        engine::Log::Warning("IapKeep");
    } else {
        // Sent before SetCategory, because the text needs the old category, as in "NoAdToIap".
        VoAnalytics::LogEvent("UserCategory", "Iap", GetUserCategoryStr(userCategory->Value()) + "ToIap");
        engine::Log::Warning("TurnToIap");
    }
    SetCategory(iapUser);
}

// Restarts the interval measured in OnCloseFullScreenPanel but leaves the count of remaining
// panels as it is.
void UserCategoryManager::SetLastShowInterstitial() { lastShowInterstitial = engine::DateTime::Now(); }

// Each path out calls onFinish once, and an empty onFinish is allowed. The checks run from the
// general switch to the ad's readiness, and the first that fails ends the call.
void UserCategoryManager::OnCloseFullScreenPanel(std::function<void(bool)> onFinish) {
    const auto finish = [&onFinish](bool shown) {
        if (onFinish) onFinish(shown);
    };
    if (!ShowInterstitialEnable()) {
        engine::Log::Info("已关闭插屏功能");
        return finish(false);
    }
    // Counted before the checks below, so a panel closed in the safe period also brings the next
    // interstitial nearer. From 3, the third closed panel reaches 0 and may show one; below zero
    // the count no longer holds anything back.
    --showInterstitialRemainCount;
    // Measured on the engine's running time, so the safe period begins anew with each start of the
    // game.
    if (engine::Time::unscaledTime() <= SafeSecond()) {
        engine::Log::Info("玩家处于安全期");
        return finish(false);
    }
    float interval = 0;
    switch (userCategory->Value()) {
        case adUser:
            interval = ShowInterstitialInterval_adUser();
            engine::Log::Info("广告用户插屏间隔" + engine::NumberText::FormatRoundTrip(interval));
            break;
        // Paying players get no interstitial, whatever the counters say.
        case iapUser: return finish(false);
        case blankUser: engine::Log::Info("玩家未分类"); return finish(false);
        default:
            interval = ShowInterstitialInterval_noAdUser();
            engine::Log::Info("白嫖用户插屏间隔" + engine::NumberText::FormatRoundTrip(interval));
            break;
    }
    const double sinceInterstitial = SecondsSince(lastShowInterstitial);
    engine::Log::Info("用户间隔了:" + engine::NumberText::FormatRoundTrip(sinceInterstitial) +
                      " Time:" + engine::NumberText::FormatRoundTrip(interval) + ", 上次激励视频=" +
                      lastShowInterstitialInterval_allUser_afterRewardVideo.ToString() +
                      ", 现在=" + engine::DateTime::Now().ToString());
    // The panel count and both waits must all be over. With limits of 300 seconds, 350 since the
    // last interstitial but 200 since a reward video still shows nothing.
    if (showInterstitialRemainCount > 0 || sinceInterstitial < interval ||
        SecondsSince(lastShowInterstitialInterval_allUser_afterRewardVideo) <
            ShowInterstitialInterval_allUser_afterRewardVideo())
        return finish(false);
    engine::Log::Info("弹出插屏");
    // An ad that is not ready leaves the count and the time untouched, so the next closed panel
    // can try again at once.
    if (!Vostra::VoAds::IsInterstitialReady()) return finish(false);
    bool shown = false;
    if (Vostra::VoAds::ShowInterstitial([&shown] { shown = true; }, nullptr)) {
        // The interval and the panel count start over only when ShowInterstitial accepts the
        // request.
        lastShowInterstitial = engine::DateTime::Now();
        showInterstitialRemainCount = showInterstitialCountInterval;
    }
    finish(shown);
}

}  // namespace Ridgefell
