/*
 * Stands in for an advert provider by reporting success at once.
 */
#include "services/adverts/AdSource.h"

#include "platform/engine/Log.h"

namespace Vostra {

const std::shared_ptr<DummySource>& DummySource::instance() {
    static const auto source = std::make_shared<DummySource>();
    return source;
}

void DummySource::Initialize() { engine::Log::Info("[DummySource] initialized"); }

bool DummySource::ShowInterstitial(Action onClose) {
    // Runs before the function returns, so callers must be ready for the callback during the call.
    if (onClose) onClose();
    return true;
}

// The cancel callback is never used, as each video counts as rewarded.
bool DummySource::ShowRewardedVideo(Action onRewarded, Action) {
    if (onRewarded) onRewarded();
    return true;
}

}  // namespace Vostra
