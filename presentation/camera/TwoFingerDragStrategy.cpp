/*
 * Zooms by comparing the finger distance now with the one stored at the begin, so OnBeginDrag has
 * to see both touches before OnDrag can scale. Both handlers and OnEndDrag also steer the
 * spring-back through its start time.
 */
#include "presentation/camera/TwoFingerDragStrategy.h"

#include "platform/engine/Input.h"
#include "platform/engine/math/Mathf.h"

using engine::Mathf;

namespace Ridgefell {
namespace {

// A start time the clock does not reach; at half the largest float, adding a duration to it still
// gives a finite value.
constexpr float NoSpringBack = 1.7014117e38f;
constexpr float SmallestDistance = 1e-5f;

engine::Vector3 TouchPoint(int index) {
    const engine::Vector2 position = engine::Input::GetTouch(index).position;
    return {position.x, position.y, 0.0f};
}

}  // namespace

void TwoFingerDragStrategy::Init(engine::Handle<engine::Camera> camera_, CameraRange range_, float camMin_,
                                 float camMax_, float scaleBackDuration_, float val1, float val2) {
    DragStrategy::Init(std::move(camera_), std::move(range_), camMin_, camMax_, scaleBackDuration_, val1, val2);
    cameraSizeMinScaling = val1;
    scaleBackStartTime = NoSpringBack;
}

float TwoFingerDragStrategy::FingerDistance() const {
    return engine::Vector3::Distance(GetConvertedXzMousePos(TouchPoint(0)), GetConvertedXzMousePos(TouchPoint(1)));
}

void TwoFingerDragStrategy::OnBeginDrag() {
    scaleBackStartTime = NoSpringBack;
    if (engine::Input::touchCount() < 2 || !camera) return;
    beginConvertedViewportDiff = FingerDistance();
    beginCameraSize = camera->orthographicSize();
}

void TwoFingerDragStrategy::OnDrag() {
    if (engine::Input::touchCount() <= 1 || !camera) return;
    const float distance = FingerDistance();
    if (distance < SmallestDistance || beginConvertedViewportDiff < SmallestDistance) return;
    // Scales from the size at the begin, not from the last frame's, so rounding does not build up.
    // Fingers going from distance 2 to 3 at a begin size of 6 give 6 / 3 * 2 = 4.
    camera->SetOrthographicSize(
        Mathf::Clamp(beginCameraSize / distance * beginConvertedViewportDiff, cameraSizeMinScaling, camMax));
}

void TwoFingerDragStrategy::OnEndDrag() { scaleBackStartTime = Now(); }

// Lowers the minimum to a size pinched below camMin: with limits 3 and 5, size 4 gives 4 and size
// 8 gives 5. Needs a camera and cameraSizeMinScaling no greater than camMin.
float TwoFingerDragStrategy::GetCamMinThisFrame() const {
    return Mathf::Clamp(camera->orthographicSize(), cameraSizeMinScaling, camMin);
}

}  // namespace Ridgefell
