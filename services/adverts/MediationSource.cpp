/*
 * Keeps one interstitial and one rewarded video on request from the mediation SDK and passes the
 * outcome of each show to the callbacks given with it. Initialize makes the poster and registers
 * this object as the SDK's listener; from then on the SDK's events drive the reloads, the retries
 * and the callbacks. The stored callbacks and rewardSettled_ are shared by the showing thread and
 * the SDK's thread, so they are touched under callbacks_, and a callback runs after that lock is
 * released.
 */
#include "services/adverts/MediationSource.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/sdk/ProductAnalyticsSdk.h"
#include "platform/settings/SettingsStore.h"
#include "services/queues/MessageManager.h"

namespace Vostra {

namespace {

std::string Setting(const char* key, const char* placeholder) {
    return engine::SettingsStore::Framework().GetString(key, placeholder);
}

}  // namespace

const std::shared_ptr<MediationSource>& MediationSource::instance() {
    // The first call creates the object, and the static pointer then keeps it alive, so the posted
    // lambdas and the waiting routines that hold `this` stay valid.
    static const auto source = std::make_shared<MediationSource>();
    return source;
}

std::string MediationSource::interstitialAdUnitId() const {
    return Setting("MediationInterstitialUnit", "0000000000000001");
}
std::string MediationSource::rewardedAdUnitId() const { return Setting("MediationRewardedUnit", "0000000000000002"); }

void MediationSource::Initialize() {
    // Made before the SDK is started, because the load-failure and revenue handlers use poster_
    // without a null test.
    poster_ = std::make_unique<MainThreadPoster>();
    sdk::MediationSdk::Initialize(Setting("MediationSdkKey", "placeholder-sdk-key"), *this);
}

void MediationSource::OnSdkInitialized() {
    LoadInterstitial();
    // Until this is set, both readiness queries answer false without asking the SDK.
    isInit_ = true;
    LoadRewardedAd();
    // Here, where the SDK reports, as its other handlers do: a queued item would hold the
    // callers' own items back by one frame.
    StartAttribution();
}

void MediationSource::StartAttribution() {
    sdk::AttributionSdk::Init();
    sdk::AttributionSdk::SetCustomUserId(sdk::ProductAnalyticsSdk::GetDistinctId());
}

void MediationSource::LoadInterstitial() { sdk::MediationSdk::LoadInterstitial(interstitialAdUnitId()); }
void MediationSource::LoadRewardedAd() { sdk::MediationSdk::LoadRewardedAd(rewardedAdUnitId()); }

bool MediationSource::IsInterstitialReady() {
    return isInit_ && sdk::MediationSdk::IsInterstitialReady(interstitialAdUnitId());
}

bool MediationSource::IsRewardedVideoReady() {
    return isInit_ && sdk::MediationSdk::IsRewardedAdReady(rewardedAdUnitId());
}

bool MediationSource::ShowInterstitial(Action onClose) {
    // A refusal comes before onClose is stored, so it leaves the stored callback as it was and the
    // caller can offer the show to another source.
    if (!sdk::MediationSdk::IsInterstitialReady(interstitialAdUnitId())) return false;
    {
        // Stored before the show, so that the hidden event finds it. The block ends the lock
        // before the SDK is called: a handler run inside that call would lock the same
        // non-recursive mutex again.
        std::lock_guard lock(callbacks_);
        interstitialClose = std::move(onClose);
    }
    sdk::MediationSdk::ShowInterstitial(interstitialAdUnitId());
    return true;
}

bool MediationSource::ShowRewardedVideo(Action onRewarded, Action onCanceled) {
    // In the editor the reward is granted at once on the calling thread, and neither the SDK nor
    // the stored callbacks are touched.
    if (engine::Application::isEditor()) {
        if (onRewarded) onRewarded();
        return true;
    }
    if (!sdk::MediationSdk::IsRewardedAdReady(rewardedAdUnitId())) return false;
    {
        std::lock_guard lock(callbacks_);
        rewardedAction = std::move(onRewarded);
        canceledAction = std::move(onCanceled);
        // Opens a new settlement: the first reward, hidden or display-failed event to find the
        // flag false sets it and decides which callback runs.
        rewardSettled_ = false;
    }
    sdk::MediationSdk::ShowRewardedAd(rewardedAdUnitId());
    return true;
}

void MediationSource::OnResume() {
    // Only the counters are cleared; a wait that is already running keeps the delay it was given.
    retryAttemptInter_ = 0;
    retryAttemptRV_ = 0;
}

float MediationSource::NextDelay(std::atomic<int>& failures) {
    // The count is raised first, so the first failure gives 2 s, the fifth 32 s and the sixth 64
    // s; the seventh would give 128 and is cut to 64. Holding the exponent at 30 keeps the power
    // bounded however long the failures go on.
    const int count = ++failures;
    return std::min(maxRetryDelay, static_cast<float>(std::exp2(std::min(count, 30))));
}

// A load that fails again comes back through OnInterstitialLoadFailed, which starts a new routine
// with the next delay, so each routine makes one attempt.
engine::Routine MediationSource::CheckIntersitialTimeout(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    LoadInterstitial();
}

engine::Routine MediationSource::CheckRewardTimeout(float delay) {
    co_await engine::WaitForSecondsRealtime{delay};
    LoadRewardedAd();
}

void MediationSource::OnInterstitialLoaded(const sdk::MediationAdInfo&) { retryAttemptInter_ = 0; }
void MediationSource::OnRewardedAdLoaded(const sdk::MediationAdInfo&) { retryAttemptRV_ = 0; }

void MediationSource::OnInterstitialLoadFailed(const std::string&) {
    const float delay = NextDelay(retryAttemptInter_);
    // The failure is counted on the event's thread and the delay captured by value; only the start
    // of the routine moves to the main thread.
    poster_->Post([this, delay] { MessageManager::instance()->StartRoutine(CheckIntersitialTimeout(delay)); });
}

void MediationSource::OnRewardedAdLoadFailed(const std::string&) {
    const float delay = NextDelay(retryAttemptRV_);
    poster_->Post([this, delay] { MessageManager::instance()->StartRoutine(CheckRewardTimeout(delay)); });
}

void MediationSource::OnInterstitialDisplayFailed(const sdk::MediationAdInfo&) { LoadInterstitial(); }

void MediationSource::OnInterstitialHidden(const sdk::MediationAdInfo&) {
    LoadInterstitial();
    Action close;
    {
        std::lock_guard lock(callbacks_);
        // Taken out under the lock, so a second hidden event for the same show finds nothing to
        // call. The explicit nullptr is needed because a moved-from std::function is left in an
        // unspecified state.
        close = std::move(interstitialClose);
        interstitialClose = nullptr;
    }
    if (close) close();
}

void MediationSource::SettleWithoutReward() {
    Action cancel;
    {
        std::lock_guard lock(callbacks_);
        // A hidden event that follows the reward returns here, and so does one that comes before
        // any show, because the flag starts as true.
        if (rewardSettled_) return;
        rewardSettled_ = true;
        cancel = canceledAction;
    }
    if (cancel) cancel();
}

void MediationSource::OnRewardedAdDisplayFailed(const sdk::MediationAdInfo&) {
    LoadRewardedAd();
    SettleWithoutReward();
}

void MediationSource::OnRewardedAdHidden(const sdk::MediationAdInfo&) {
    LoadRewardedAd();
    SettleWithoutReward();
}

void MediationSource::OnRewardedAdReceivedReward(const sdk::MediationAdInfo& info) {
    Action reward;
    {
        std::lock_guard lock(callbacks_);
        // A second reward event, or one that comes after the cancel, stops here, so it neither
        // calls the callback nor reports revenue.
        if (rewardSettled_) return;
        rewardSettled_ = true;
        reward = rewardedAction;
    }
    if (reward) reward();
    // Only the number is captured, because `info` is a reference that need not outlive this event.
    poster_->Post([revenue = info.revenue] {
        sdk::AttributionSdk::TrackAdRevenue(kAttributionRevenueSource, revenue, "USD");
    });
}

void MediationSource::OnRewardedAdDisplayed(const sdk::MediationAdInfo& info) {
    poster_->Post([info] { KeepRevenue(info); });
}

void MediationSource::KeepRevenue(const sdk::MediationAdInfo& info) {
    auto& store = engine::SettingsStore::Player();
    // Small sums are carried from one impression to the next: a stored 0.004 plus 0.003 is kept as
    // 0.007, while 0.004 plus 0.007 gives 0.011, which is sent whole and leaves 0.
    const float total = store.GetFloat("_TotalRevenue", 0.0f) + static_cast<float>(info.revenue);
    if (total >= kRevenueReportThreshold) {
        // The value covers the impressions since the last report, but the network and format are
        // those of the impression that reached the threshold.
        sdk::CloudAnalyticsSdk::LogEvent("Ad_Impression_Revenue", {{"value", static_cast<double>(total)},
                                                                   {"currency", std::string("USD")},
                                                                   {"adNetwork", info.networkName},
                                                                   {"adFormat", info.adFormat}});
        store.SetFloat("_TotalRevenue", 0.0f);
    } else {
        store.SetFloat("_TotalRevenue", total);
    }
    store.Save();
    engine::Log::Error(fmt::format("Ad revenue: {} USD, network {}, format {}, total {}", info.revenue, info.networkName,
                                   info.adFormat, total));
}

void MediationSource::Reset() {
    isInit_ = false;
    retryAttemptInter_ = 0;
    retryAttemptRV_ = 0;
    poster_.reset();
    std::lock_guard lock(callbacks_);
    rewardedAction = canceledAction = interstitialClose = nullptr;
    // True means that no show is open, so a late event settles nothing.
    rewardSettled_ = true;
}

}  // namespace Vostra
