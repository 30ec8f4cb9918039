/*
 * Keeps the fixed-DPI factor and both buffer scales in one shared state, cleaning values as they
 * are stored so that the getters return them as they are. A reset replaces the whole state with
 * its defaults.
 */
#include "platform/engine/Quality.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
struct QualityState {
    float fixedDpiFactor = 1.0f;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
};

QualityState& State() {
    static QualityState state;
    return state;
}

float ClampedScale(float scale) {
    // NaN is tested first because std::clamp would pass it through; 0.05 becomes 0.1 and 3 becomes
    // 1.
    return std::isnan(scale) ? 1.0f : std::clamp(scale, ScalableBufferManager::kMinScale, 1.0f);
}
}  // namespace

float QualitySettings::resolutionScalingFixedDPIFactor() { return State().fixedDpiFactor; }

void QualitySettings::SetResolutionScalingFixedDPIFactor(float factor) {
    // The comparison is false for NaN as well, so it ends at 0; large factors have no upper limit.
    State().fixedDpiFactor = factor > 0.0f ? factor : 0.0f;
}

void QualitySettings::Reset() { State() = QualityState{}; }

void ScalableBufferManager::ResizeBuffers(float widthScale, float heightScale) {
    State().widthScale = ClampedScale(widthScale);
    State().heightScale = ClampedScale(heightScale);
}

float ScalableBufferManager::widthScaleFactor() { return State().widthScale; }

float ScalableBufferManager::heightScaleFactor() { return State().heightScale; }

}  // namespace engine
