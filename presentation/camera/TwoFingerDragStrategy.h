#pragma once
// The two-finger pinch: the orthographic size follows the ratio of the fingers' distance at the
// drag's begin to their distance now (spreading zooms in), between `cameraSizeMinScaling` and
// `camMax`; no spring-back while pinching, then the idle spring-back from the drag's end. A
// frame whose finger distance (or begin distance) is below 1e-5 (fingers together, or a pinch
// begun with fewer than two touches) leaves the size as it is. Plain object owned by the
// controller; main thread.

#include "presentation/camera/DragStrategy.h"

namespace Ridgefell {

class TwoFingerDragStrategy : public DragStrategy {
public:
    // `val1`: the lowest size while pinching.
    void Init(engine::Handle<engine::Camera> camera, CameraRange range, float camMin, float camMax,
              float scaleBackDuration, float val1, float val2) override;
    void OnBeginDrag() override;
    void OnDrag() override;
    void OnEndDrag() override;
    // clamp(current size, cameraSizeMinScaling, camMin).
    float GetCamMinThisFrame() const override;

    float beginCameraSize = 0.0f;
    float beginConvertedViewportDiff = 0.0f;
    float cameraSizeMinScaling = 0.0f;

private:
    // The distance between the converted points of touches 0 and 1.
    float FingerDistance() const;
};

}  // namespace Ridgefell
