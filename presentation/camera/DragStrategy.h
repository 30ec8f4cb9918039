#pragma once
// How the park camera moves this frame: the controller (CameraMoverAndZoomer) keeps exactly one
// strategy and calls its frame step and late step once per frame, on unscaled time. This base is
// the idle strategy: its late step springs an orthographic size below `camMin` back up to
// `camMin` within `scaleBackDuration` after `scaleBackStartTime` and cuts a size above `camMax`
// at once (unless the controller's `runCameraClamOrthographicSize` is off). Clamps follow the
// engine's clamp (min tested first). A strategy without a camera does nothing. Plain object
// owned by the controller; main thread.

#include <memory>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/DebugDrawing.h"

namespace Ridgefell {

using CameraRange = std::shared_ptr<const std::vector<engine::Vector3>>;

// The height at which the eased moves put the camera (the move range's corners lie there too).
inline constexpr float kCameraFlyingHeight = 70.0f;

// The height of the range's first corner, the look-from height; false without corners.
bool FirstCornerHeight(const CameraRange& range, float& height);
// The point at `height` on the line through `ground` along `forward`: where a camera looking
// along `forward` from that height sees `ground` at the centre of its view.
engine::Vector3 LookFromPoint(const engine::Vector3& ground, const engine::Vector3& forward, float height);

class DragStrategy {
public:
    virtual ~DragStrategy() = default;

    // Screen ratios from the main camera's pixels; the camera (the main camera when null), the
    // move range, the size limits and the spring-back; `val1` and `val2` are the subclasses'.
    virtual void Init(engine::Handle<engine::Camera> camera, CameraRange range, float camMin, float camMax,
                      float scaleBackDuration, float val1, float val2);
    virtual void OnBeginDrag() {}
    virtual void OnDrag() {}
    virtual void OnEndDrag() {}
    virtual void FrameStep() {}
    // The size spring-back.
    virtual void LateStep();
    // a + (b - a) x clamp((now - startTime) / duration, 0, 1).
    virtual float GetMinScale(float startTime, float duration, float startMin, float finalMin) const;
    // min(current size, camMin).
    virtual float GetCamMinThisFrame() const;
    // What the editor's scene view shows of the strategy's work; the idle strategy shows nothing.
    virtual void DrawDebug(engine::DebugDrawing&) const {}

    void Pause(bool pause) { _Pause = pause; }
    // The screen point as a point of the ground plane in screen-diagonal units:
    // (vx x wsRate, 0, vy x hsRate x hwRate) with (vx, vy) its viewport point on the main camera.
    engine::Vector3 GetConvertedXzMousePos(const engine::Vector3& screenPos) const;

    float whRate = 0.5625f;
    float hwRate = 1.7778f;
    float wsRate = 0.49f;
    float hsRate = 0.872f;
    bool _Pause = false;
    engine::Handle<engine::Camera> camera;
    CameraRange range;
    float camMin = 0.0f;
    float camMax = 0.0f;
    float scaleBackStartTime = 0.0f;
    float scaleBackDuration = 0.0f;

protected:
    // The time the strategies run on.
    static float Now();
    bool Running() const { return camera && !_Pause; }
};

}  // namespace Ridgefell
