#pragma once
// Rendering quality facts that the game tunes at run time: the factor applied to the fixed
// target DPI when resolution scaling works in fixed-DPI mode, and the dynamic-resolution scale
// of the scalable render buffers. Main thread; values last until changed (or the engine reset).

namespace engine {

class QualitySettings {
public:
    QualitySettings() = delete;

    // 1 by default; a negative or non-number factor is stored as 0.
    static float resolutionScalingFixedDPIFactor();
    static void SetResolutionScalingFixedDPIFactor(float factor);
    // The defaults, of the scalable buffers too.
    static void Reset();
};

class ScalableBufferManager {
public:
    ScalableBufferManager() = delete;

    // Each scale is the share of the full width or height, clamped into [kMinScale, 1]
    // (a non-number gives 1). 1 by default.
    static constexpr float kMinScale = 0.1f;
    static void ResizeBuffers(float widthScale, float heightScale);
    static float widthScaleFactor();
    static float heightScaleFactor();
};

}  // namespace engine
