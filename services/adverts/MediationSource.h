#pragma once
// The ad source of devices: drives the mediation SDK, whose events arrive on the SDK's own
// thread and are handled there. It loads an interstitial and a rewarded video once the SDK is
// initialised, loads the next after each show, and retries a failed load after 2, 4, 8...
// seconds of real time (at most 64 s; the wait starts again at 2 s after a successful load or
// a resume), the waits running as routines of MessageManager on the main thread. A rewarded
// video that closes without reward or fails to display calls its cancel callback once. When
// the SDK reports that it is up, the attribution service starts, on that same SDK thread, with
// the product-analytics distinct id as its user id. Displayed rewarded videos add their
// revenue to the stored "_TotalRevenue", which is sent as the cloud event
// "Ad_Impression_Revenue" and set back to 0 once it reaches 0.01 USD; a reward reports the
// impression's revenue to the attribution service. The revenue bookkeeping and reports are
// posted to the main thread. The SDK key and the two ad unit ids are framework settings
// ("MediationSdkKey", "MediationInterstitialUnit", "MediationRewardedUnit") with placeholder
// defaults.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Routine.h"
#include "platform/sdk/MediationSdk.h"
#include "services/adverts/AdSource.h"
#include "services/adverts/MainThreadCallback.h"

namespace Vostra {

class MediationSource : public AdSource, public sdk::MediationListener {
public:
    static const std::shared_ptr<MediationSource>& instance();
    static constexpr float maxRetryDelay = 64;
    // The smallest running revenue total (USD) that is sent.
    static constexpr float kRevenueReportThreshold = 0.01f;
    // The attribution service's name of the mediation platform in ad-revenue records.
    static inline const std::string kAttributionRevenueSource = "mediation_sdk";

    const std::string& name() const override { return name_; }
    void Initialize() override;
    bool IsInterstitialReady() override;
    bool ShowInterstitial(Action onClose) override;
    bool IsRewardedVideoReady() override;
    bool ShowRewardedVideo(Action onRewarded, Action onCanceled) override;
    void OnPause() override {}
    void OnResume() override;

    void InitializeBannerAds() {}
    void LoadInterstitial();
    void LoadRewardedAd();
    engine::Routine CheckIntersitialTimeout(float delay);
    engine::Routine CheckRewardTimeout(float delay);
    std::string interstitialAdUnitId() const;
    std::string rewardedAdUnitId() const;

    int retryAttemptRV() const { return retryAttemptRV_; }
    int retryAttemptInter() const { return retryAttemptInter_; }
    bool isInit() const { return isInit_; }
    // Back to a fresh process (tests).
    void Reset();

    // The SDK's events (its thread).
    void OnSdkInitialized() override;
    void OnInterstitialLoaded(const sdk::MediationAdInfo& info) override;
    void OnInterstitialLoadFailed(const std::string& adUnitId) override;
    void OnInterstitialDisplayFailed(const sdk::MediationAdInfo& info) override;
    void OnInterstitialHidden(const sdk::MediationAdInfo& info) override;
    void OnRewardedAdLoaded(const sdk::MediationAdInfo& info) override;
    void OnRewardedAdLoadFailed(const std::string& adUnitId) override;
    void OnRewardedAdDisplayFailed(const sdk::MediationAdInfo& info) override;
    void OnRewardedAdDisplayed(const sdk::MediationAdInfo& info) override;
    void OnRewardedAdClicked(const sdk::MediationAdInfo&) override {}
    void OnRewardedAdHidden(const sdk::MediationAdInfo& info) override;
    void OnRewardedAdReceivedReward(const sdk::MediationAdInfo& info) override;

private:
    // The next wait after one more failure: 2 to the power of the failures, at most 64 s.
    static float NextDelay(std::atomic<int>& failures);
    // Calls the stored cancel callback once, unless the reward came first.
    void SettleWithoutReward();
    // Adds the revenue to "_TotalRevenue" and sends the total once it reaches
    // kRevenueReportThreshold (main thread).
    static void KeepRevenue(const sdk::MediationAdInfo& info);
    // Starts the attribution service (main thread).
    static void StartAttribution();

    std::string name_ = "max";
    std::atomic<bool> isInit_ = false;
    std::atomic<int> retryAttemptRV_ = 0;
    std::atomic<int> retryAttemptInter_ = 0;
    std::unique_ptr<MainThreadPoster> poster_;  // made by Initialize, on the main thread
    std::mutex callbacks_;                     // guards the four below
    Action rewardedAction;
    Action canceledAction;
    Action interstitialClose;
    bool rewardSettled_ = true;
};

}  // namespace Vostra
