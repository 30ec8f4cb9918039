#pragma once
// The one-finger pan: each frame the camera moves horizontally so that the ground point under
// the first touch stays under it, ramped in for `beginIntertiaTime` after the drag begins and
// coasting for `endInertiaTime` after it ends with the last moving frame's delta eased out.
// Moves shorter than 0.05 wait (the finger's motion accumulates); a move that would leave the
// move-range polygon slides along the first edge it meets, or stays put. No size clamp.
// Plain object owned by the controller; main thread.

#include "presentation/camera/DragStrategy.h"

namespace Ridgefell {

class SingleFingerDragStrategy : public DragStrategy {
public:
    // `val1`: ramp-in time, `val2`: inertia time after release.
    void Init(engine::Handle<engine::Camera> camera, CameraRange range, float camMin, float camMax,
              float scaleBackDuration, float val1, float val2) override;
    void OnBeginDrag() override;
    void OnEndDrag() override;
    void LateStep() override;
    // Spheres at `lastInRangeCamPos` (green) and at the last move's reference (white), proposed
    // (yellow) and final (red) points, lines from the reference to the other two, and the matched
    // edge (cyan) when the last move slid along one.
    void DrawDebug(engine::DebugDrawing& drawing) const override;

    // The polygon test on this strategy's range (RangeGeometry::IsInside); false without one.
    bool IsInsideOfRange(const engine::Vector3& point, bool limitMax, float maxAngle) const;

    engine::Vector3 lastFrameTouchViewportPos;
    float beginIntertiaTime = 0.0f;
    float endInertiaTime = 0.0f;
    engine::Vector3 interpolativeTouchViewSpeed;
    float beginDragTime = 0.0f;
    float endDragTime = 3.4028235e38f;
    engine::Vector3 lastInRangeCamPos;
    // The last move's reference, proposed and final points and matched edge (-1 when it slid
    // along none), for the debug drawing.
    engine::Vector3 S000;
    engine::Vector3 T000;
    engine::Vector3 T001;
    int showR0 = -1;

private:
    engine::Vector3 TouchViewportPoint() const;
    engine::Vector3 ViewportDelta(const engine::Vector3& current) const;
    // The point on the range's border where a move from `from` to `to` ends, and the index of
    // the edge it slides along; -1 (and `end` untouched) when no edge meets the move.
    int SlideAlongBorder(const engine::Vector3& from, const engine::Vector3& to, engine::Vector3& end) const;
};

}  // namespace Ridgefell
