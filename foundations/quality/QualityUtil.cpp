/*
 * Forwards resolution settings straight to the engine and keeps no copy.
 */
#include "foundations/quality/QualityUtil.h"

#include "platform/engine/Quality.h"

namespace Ridgefell {

float QualityUtil::resolutionScalingFixedDPIFactor() { return engine::QualitySettings::resolutionScalingFixedDPIFactor(); }

void QualityUtil::SetResolutionScalingFixedDPIFactor(float factor) {
    engine::QualitySettings::SetResolutionScalingFixedDPIFactor(factor);
}

// Width and height take the same scale, so 0.5 leaves a quarter of the pixels.
void QualityUtil::SetAutoDynamicResolution(float vaule) { engine::ScalableBufferManager::ResizeBuffers(vaule, vaule); }

}  // namespace Ridgefell
