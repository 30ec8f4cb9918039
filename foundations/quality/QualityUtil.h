#pragma once
// Resolution scaling as the game tunes it: the fixed-DPI factor and the dynamic-resolution
// scale, both kept by the engine (engine::QualitySettings, engine::ScalableBufferManager). A
// scene component type without state of its own, used through its static members; main thread.

#include "platform/engine/Component.h"

namespace Ridgefell {

class QualityUtil : public engine::Component {
public:
    QualityUtil() = default;

    // The factor applied to the fixed target DPI in fixed-DPI resolution scaling.
    static float resolutionScalingFixedDPIFactor();
    static void SetResolutionScalingFixedDPIFactor(float factor);
    // Resizes the scalable render buffers to `vaule` of the full width and of the full height.
    static void SetAutoDynamicResolution(float vaule);
};

}  // namespace Ridgefell
