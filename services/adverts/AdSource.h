#pragma once
// One provider of full-screen adverts behind VoAds, registered under its name. Show calls
// answer whether showing started; the callbacks they are given may be called on any thread
// (VoAds' wrappers move the callers' callbacks to the main thread).

#include <functional>
#include <memory>
#include <string>

namespace Vostra {

class AdSource {
public:
    using Action = std::function<void()>;

    virtual ~AdSource() = default;
    virtual const std::string& name() const = 0;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialReady() = 0;
    virtual bool ShowInterstitial(Action onClose) = 0;
    virtual bool IsRewardedVideoReady() = 0;
    // `onRewarded` when the reward is earned; `onCanceled` once when the video closes without
    // a reward or fails to display.
    virtual bool ShowRewardedVideo(Action onRewarded, Action onCanceled) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
};

// The editor's source: always ready, answering at once.
class DummySource : public AdSource {
public:
    static const std::shared_ptr<DummySource>& instance();

    const std::string& name() const override { return name_; }
    void Initialize() override;
    bool IsInterstitialReady() override { return true; }
    bool ShowInterstitial(Action onClose) override;
    bool IsRewardedVideoReady() override { return true; }
    bool ShowRewardedVideo(Action onRewarded, Action onCanceled) override;
    void OnPause() override {}
    void OnResume() override {}

private:
    std::string name_ = "dummy";
};

}  // namespace Vostra
