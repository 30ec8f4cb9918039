#pragma once
// The one entry for full-screen adverts: interstitials and rewarded videos from the registered
// ad sources, asked in order (the editor's dummy source, or the mediation source on devices),
// rotating a source to the end after it showed. The callers' callbacks run on the main thread:
// the close, reward and cancel wrappers only queue them on MessageManager's update queue,
// except `onShow`, which runs at once on the caller's thread. Every shown rewarded video
// advances the segmentation's attribution counter. Initialize runs once (MessageManager calls
// it when it wakes); until then nothing shows and every answer is false. Main thread, except
// that the wrappers may be called from any thread.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/adverts/AdSource.h"

namespace Vostra {

class VoAds {
public:
    using Action = std::function<void()>;

    VoAds() = delete;

    static inline bool debugInEditor = false;
    static inline bool initialized = false;
#ifndef NDEBUG
    // Debug builds only: rewarded videos are skipped and rewarded at once.
    static inline bool skipAd = false;
#endif
    static inline bool interstitialSourcesPolling = true;
    static inline bool rewardedVideoSourcesPolling = true;
    static inline const std::vector<std::string> dummySources = {"dummy"};
    static inline const std::vector<std::string> defaultSources = {"max"};

    static void Initialize();
    static bool IsInterstitialReady();
    static bool ShowInterstitial(Action onShow, Action onClose = nullptr);
    static bool IsRewardedVideoReady();
    static bool ShowRewardedVideo(Action onRewarded, Action onCanceled = nullptr);
    // Also run on the engine's pause reports (ApplicationPause.h) once initialised.
    static void OnPause();
    static void OnResume();

    static const std::vector<std::string>& interstitialSources() { return interstitialSources_; }
    static const std::vector<std::string>& rewardedVideoSources() { return rewardedVideoSources_; }
    // Back to a fresh process (tests).
    static void Reset();

private:
    static void AddSource(const std::shared_ptr<AdSource>& source);
    static AdSource* Source(const std::string& key);
    static void CountRewardedVideo();
    static void Rotate(std::vector<std::string>& sources, const std::string& key);

    static inline std::map<std::string, std::shared_ptr<AdSource>> supportedSources;
    static inline std::vector<std::string> interstitialSources_;
    static inline std::vector<std::string> rewardedVideoSources_;
    static inline std::vector<std::string> totalSources;
};

}  // namespace Vostra
