#pragma once
// Simulated advert-mediation SDK. It starts with an SDK key, then loads and shows interstitial
// and rewarded units; every outcome is scripted per call by the test (a load succeeds or fails;
// a show closes with or without a reward, or fails to display; a displayed rewarded video
// carries a revenue) and every call is recorded. Like the real SDK it reports on its own
// thread: events are delivered one after another by the SDK's worker thread, never on the
// caller's. Calls are safe from any thread. WaitIdle lets a test wait until every event so far
// has been delivered.

#include <functional>
#include <string>
#include <vector>

namespace sdk {

struct MediationAdInfo {
    std::string adUnitId;
    double revenue = 0;  // US dollars
    std::string networkName;
    std::string adFormat;
};

// What the SDK reports; every method is called on the SDK's worker thread.
class MediationListener {
public:
    virtual ~MediationListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnInterstitialLoaded(const MediationAdInfo& info) = 0;
    virtual void OnInterstitialLoadFailed(const std::string& adUnitId) = 0;
    virtual void OnInterstitialDisplayFailed(const MediationAdInfo& info) = 0;
    virtual void OnInterstitialHidden(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdLoaded(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& adUnitId) = 0;
    virtual void OnRewardedAdDisplayFailed(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdDisplayed(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdClicked(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdHidden(const MediationAdInfo& info) = 0;
    virtual void OnRewardedAdReceivedReward(const MediationAdInfo& info) = 0;
};

class MediationSdk {
public:
    enum class ShowOutcome { ClosedWithReward, ClosedWithoutReward, DisplayFailed };

    MediationSdk() = delete;

    // --- the game's side ---
    // The listener must stay alive until Reset (or the end of the process).
    static void Initialize(const std::string& sdkKey, MediationListener& listener);
    static void LoadInterstitial(const std::string& adUnitId);
    static bool IsInterstitialReady(const std::string& adUnitId);
    static void ShowInterstitial(const std::string& adUnitId);
    static void LoadRewardedAd(const std::string& adUnitId);
    static bool IsRewardedAdReady(const std::string& adUnitId);
    static void ShowRewardedAd(const std::string& adUnitId);

    // --- the test's side ---
    // The next loads of that unit kind fail, one scripted failure per load.
    static void FailNextLoads(bool rewarded, int count);
    static void SetNextShow(ShowOutcome outcome, double revenue = 0);
    // Blocks until the worker thread has delivered every event queued so far.
    static void WaitIdle();
    static std::string SdkKey();
    static int LoadCount(bool rewarded);
    static int ShowCount(bool rewarded);
    // Stops the worker thread and forgets everything.
    static void Reset();
};

}  // namespace sdk
