/*
 * Chooses the ad source for each full-screen advert and reports checks and shows to analytics.
 * Initialize fills the source map and the key lists; the show methods then offer the request along
 * a list until one source accepts. The lists hold names only, so a key must equal the name() of a
 * registered source to reach it, and other keys are skipped. Pause and resume reports go to the
 * sources in totalSources.
 */
#include "services/adverts/VoAds.h"

#include <algorithm>
#include <memory>

#include "foundations/timer/Timer.h"
#include "platform/engine/Application.h"
#include "platform/engine/ApplicationPause.h"
#include "platform/engine/Log.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/adverts/MainThreadCallback.h"
#include "services/adverts/MediationSource.h"
#include "services/analytics/VoAnalytics.h"
#include "services/segmentation/UserCategoryManager.h"

namespace Vostra {

namespace {

// The facade hears the engine's pause reports from its start on.
std::unique_ptr<engine::ApplicationPause::Listening>& PauseListening() {
    // A function-local static lets Initialize and Reset share the one listening, which is created
    // empty on first use.
    static std::unique_ptr<engine::ApplicationPause::Listening> listening;
    return listening;
}

// Joins the keys for the log: "a" and "b" become "a,b", and an empty list gives an empty text.
std::string KeyList(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += key + ",";
    while (!text.empty() && text.back() == ',') text.pop_back();
    return text;
}

}  // namespace

void VoAds::Initialize() {
    // A second call changes nothing, so the sources are not initialised twice and the rotated
    // order is kept.
    if (initialized) {
        engine::Log::Error("VoAds 重复初始化");
        return;
    }
    engine::Log::Info("VoAds Initializing...");
    supportedSources.clear();
    if (engine::Application::isEditor()) {
        AddSource(DummySource::instance());
        interstitialSources_ = rewardedVideoSources_ = dummySources;
    } else {
        AddSource(MediationSource::instance());
        interstitialSources_ = rewardedVideoSources_ = defaultSources;
    }
    totalSources.clear();
    // Joins both lists without duplicates. A source that serves interstitials and rewarded videos
    // would otherwise be initialised, paused and resumed twice.
    for (const auto* list : {&interstitialSources_, &rewardedVideoSources_})
        for (const std::string& key : *list)
            if (std::find(totalSources.begin(), totalSources.end(), key) == totalSources.end()) totalSources.push_back(key);
    for (const std::string& key : totalSources)
        if (AdSource* source = Source(key)) source->Initialize();
    PauseListening() = std::make_unique<engine::ApplicationPause::Listening>([](bool paused) { paused ? OnPause() : OnResume(); });
    // Set last, so a query made while the sources are still starting gets false.
    initialized = true;
}

void VoAds::AddSource(const std::shared_ptr<AdSource>& source) {
    if (supportedSources.contains(source->name())) return;
    engine::Log::Info("add global ad source: " + source->name());
    supportedSources.emplace(source->name(), source);
}

// The pointer is borrowed from the map and is null for an unknown key, which the callers test.
AdSource* VoAds::Source(const std::string& key) {
    const auto found = supportedSources.find(key);
    return found == supportedSources.end() ? nullptr : found->second.get();
}

void VoAds::Rotate(std::vector<std::string>& sources, const std::string& key) {
    const auto found = std::find(sources.begin(), sources.end(), key);
    // Moves the found key to the end and keeps the order of the rest: showing "a" from a, b, c
    // gives b, c, a, and showing "b" gives a, c, b. A list of one stays as it is.
    if (found != sources.end()) std::rotate(found, found + 1, sources.end());
}

bool VoAds::IsInterstitialReady() {
    if (!initialized) return false;
    for (const std::string& key : interstitialSources_)
        if (AdSource* source = Source(key); source && source->IsInterstitialReady()) return true;
    return false;
}

bool VoAds::IsRewardedVideoReady() {
    if (!initialized) return false;
    for (const std::string& key : rewardedVideoSources_)
        if (AdSource* source = Source(key); source && source->IsRewardedVideoReady()) return true;
    return false;
}

bool VoAds::ShowInterstitial(Action onShow, Action onClose) {
    if (!initialized) return false;
    Ridgefell::VoAnalytics::LogEvent("Ads", "Interstitial", std::string("Check"));
    engine::Log::Info("ShowInterstitial: " + KeyList(interstitialSources_));
    // The loop walks a copy, because Rotate reorders the member list and onShow, run inside the
    // loop, may change it too.
    const auto sources = interstitialSources_;
    for (const std::string& key : sources) {
        AdSource* source = Source(key);
        // Each source gets its own wrapper around the caller's callback; a false answer moves on
        // to the next key, and the "Show" event is logged only after a source accepts.
        if (!source || !source->ShowInterstitial(MainThreadCallback(onClose))) continue;
        Ridgefell::VoAnalytics::LogEvent("Ads", "Interstitial", std::string("Show"));
        if (onShow) onShow();
        if (interstitialSourcesPolling) Rotate(interstitialSources_, key);
        return true;
    }
    return false;
}

bool VoAds::ShowRewardedVideo(Action onRewarded, Action onCanceled) {
    if (!initialized) return false;
    Ridgefell::VoAnalytics::LogEvent("Ads", "RewardedVideo", std::string("Check"));
#ifndef NDEBUG
    if (skipAd) {
        // The reward still goes through the main-thread wrapper, as after a real show, but no
        // "Show" event is logged and nothing is counted.
        if (onRewarded) MainThreadCallback(onRewarded)();
        return true;
    }
#endif
    engine::Log::Info("ShowRewardedVideo: " + KeyList(rewardedVideoSources_));
    const auto sources = rewardedVideoSources_;
    for (const std::string& key : sources) {
        AdSource* source = Source(key);
        if (!source || !source->ShowRewardedVideo(MainThreadCallback(onRewarded), MainThreadCallback(onCanceled)))
            continue;
        Ridgefell::VoAnalytics::LogEvent("Ads", "RewardedVideo", std::string("Show"));
        // This second event is sent half a second after the show was accepted, whether or not the
        // video ends in a reward.
        Ridgefell::Timer::Register(0.5f, [] { Ridgefell::VoAnalytics::LogEvent("Ads", "RewardedVideo_Show", 0); });
        if (rewardedVideoSourcesPolling) Rotate(rewardedVideoSources_, key);
        CountRewardedVideo();
        return true;
    }
    return false;
}

// Called once per accepted show, before it is known whether the viewer earns the reward.
void VoAds::CountRewardedVideo() {
    const auto& segmentation = Ridgefell::UserCategoryManager::_Instantiate();
    // Tested before the counter is dereferenced; without a ready segmentation the show still
    // succeeds and only the count is lost.
    if (!segmentation || !segmentation->Initialized) {
        engine::Log::Warning("VoAds: no initialised UserCategoryManager; the rewarded video is not counted");
        return;
    }
    auto& counter = *segmentation->totalRewardVideoWatched_adjust;
    const int count = counter.Value() + 1;
    counter.Value(count);
    // Equality makes each milestone fire only on the show that reaches it: the 11th sends "IMP11"
    // to attribution and "ipu-M" to the cloud, while the 12th is stored and sends nothing.
    const char* milestone = count == 6 ? "ipu-L" : count == 11 ? "ipu-M" : count == 17 ? "ipu-H" : nullptr;
    if (!milestone) return;
    Ridgefell::VoAnalytics::AttributionLogEvent("IMP" + std::to_string(count));
    sdk::CloudAnalyticsSdk::LogEvent(milestone);
}

void VoAds::OnPause() {
    if (!initialized) return;
    for (const std::string& key : totalSources)
        if (AdSource* source = Source(key)) source->OnPause();
}

void VoAds::OnResume() {
    if (!initialized) return;
    for (const std::string& key : totalSources)
        if (AdSource* source = Source(key)) source->OnResume();
}

void VoAds::Reset() {
    // The listening is dropped before the lists are emptied. The polling switches keep their
    // values, and the mediation source lives on in its own static pointer, so it has to be reset
    // separately.
    PauseListening().reset();
    initialized = false;
#ifndef NDEBUG
    skipAd = false;
#endif
    supportedSources.clear();
    interstitialSources_.clear();
    rewardedVideoSources_.clear();
    totalSources.clear();
}

}  // namespace Vostra
