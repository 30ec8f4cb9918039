/*
 * Moves the camera so that a target object or a fixed point comes to the centre of the view. Init
 * sets the stop time and InitWithTarget the destination and travel time; each frame step then runs
 * CommonStep before it places the camera. The plain follow counts its travel time down, while the
 * eased moves count elapsed time up and share that progress with their size change in LateStep.
 */
#include "presentation/camera/FollowStrategies.h"

#include "foundations/easing/TweenFuns.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "presentation/camera/CameraMoverAndZoomer.h"

using engine::Mathf;
using engine::Vector3;

namespace Ridgefell {
namespace {

constexpr float ReleasedOnly = 1.7014117e38f;

}  // namespace

void FollowStrategyBase::Init(engine::Handle<engine::Camera> camera_, CameraRange range_, float camMin_, float camMax_,
                              float scaleBackDuration_, float val1, float val2) {
    DragStrategy::Init(std::move(camera_), std::move(range_), camMin_, camMax_, scaleBackDuration_, val1, val2);
    autoStopFollowTime = Now() + val1;
    autoStopFollow = val2;
}

void FollowStrategyBase::SetSnapTime(float snapTime) {
    remainCamSnapTime = snapTime;
    // The floor keeps FrameStep from dividing by zero: a snap time of 0 gives a share of 0, which
    // puts the camera at its goal in the first step.
    camSnapTime = snapTime > Mathf::Epsilon ? snapTime : Mathf::Epsilon;
}

bool FollowStrategyBase::CommonStep() {
    if (_Pause) return false;
    if (Now() >= autoStopFollowTime) {
        if (const auto controller = CameraMoverAndZoomer::Current()) {
            // A positive autoStopFollow only frees the camera for drags and lets the follow go on;
            // otherwise the follow is stopped. The field is then made positive so that a strategy
            // still in force does not ask for the stop again every frame.
            if (autoStopFollow > 0.0f) {
                controller->followingTarget = false;
            } else {
                controller->StopFollowTarget();
                autoStopFollow = ReleasedOnly;
            }
        }
    }
    return true;
}

void FollowTargetStrategy::InitWithTarget(engine::Handle<engine::Transform> target_, float snapTime) {
    target = std::move(target_);
    SetSnapTime(snapTime);
}

void FollowTargetStrategy::FrameStep() {
    float height = 0.0f;
    if (!CommonStep() || !camera || !target || !target->sceneObject().activeInHierarchy() ||
        !FirstCornerHeight(range, height))
        return;
    engine::Transform& view = camera->transform();
    const Vector3 lookFrom = LookFromPoint(target->position(), view.forward(), height);
    // Share of the way still to go: with 0.5 left of 2 it is 0.25. At 0 the camera sits on the
    // look-from point and tracks the target.
    const float share = Mathf::Clamp(remainCamSnapTime / camSnapTime, 0.0f, 1.0f);
    view.SetPosition(lookFrom + (WayStart(view.position()) - lookFrom) * share);
    remainCamSnapTime = Mathf::Max(remainCamSnapTime - engine::Time::unscaledDeltaTime(), 0.0f);
}

void FollowTargetLinearStrategy::Init(engine::Handle<engine::Camera> camera_, CameraRange range_, float camMin_,
                                      float camMax_, float scaleBackDuration_, float val1, float val2) {
    FollowTargetStrategy::Init(std::move(camera_), std::move(range_), camMin_, camMax_, scaleBackDuration_, val1, val2);
    // Read after the base Init, which falls back to the main camera when none is given.
    if (camera) cameraBeginPos = camera->transform().position();
}

void EasedMoveStrategy::Restart(float snapTime, const Vector3& moveOffset) {
    offset = moveOffset;
    SetSnapTime(snapTime);
    _Acc = 0.0f;
    startPosition.reset();
    startSize.reset();
}

void EasedMoveStrategy::MoveToward(const Vector3& point) {
    float height = 0.0f;
    if (!camera || !FirstCornerHeight(range, height)) return;
    engine::Transform& view = camera->transform();
    // The start is fixed at the first step while the goal is worked out anew each frame, so a
    // target that moves is still met when the time is up.
    if (!startPosition) startPosition = view.position();
    Vector3 lookFrom = LookFromPoint(point + offset, view.forward(), height);
    lookFrom.y = kCameraFlyingHeight;
    _Acc = Mathf::Clamp(_Acc + engine::Time::unscaledDeltaTime(), 0.0f, remainCamSnapTime);
    // A move time of zero or less arrives at once.
    _Evaluate = remainCamSnapTime > 0.0f ? TweenFuns::Quad::easeOut(_Acc / remainCamSnapTime, 0.0f, 1.0f, 1.0f) : 1.0f;
    view.SetPosition(*startPosition + (lookFrom - *startPosition) * Mathf::Clamp(_Evaluate, 0.0f, 1.0f));
}

void EasedMoveStrategy::LateStep() {
    if (!Running()) return;
    const auto controller = CameraMoverAndZoomer::Current();
    if (controller && !controller->runCameraClamOrthographicSize) return;
    if (!startSize) startSize = camera->orthographicSize();
    // camMax serves as the size to reach, larger or smaller than the start: from 60 to 56 with
    // _Evaluate at 0.75 gives 57.
    camera->SetOrthographicSize(*startSize + Mathf::Clamp(_Evaluate, 0.0f, 1.0f) * (camMax - *startSize));
}

void FollowTargetStrategyOffset::InitWithTarget(engine::Handle<engine::Transform> target_, float snapTime,
                                                const Vector3& moveOffset) {
    target = std::move(target_);
    Restart(snapTime, moveOffset);
}

void FollowTargetStrategyOffset::FrameStep() {
    if (!CommonStep() || !target) return;
    MoveToward(target->position());
}

void MovePostion::InitWithTarget(const Vector3& target_, float snapTime, const Vector3& moveOffset) {
    target = target_;
    Restart(snapTime, moveOffset);
}

void MovePostion::FrameStep() {
    const bool origin = target.x == 0.0f && target.y == 0.0f && target.z == 0.0f;
    // A target exactly at the origin means no move, yet CommonStep is called first so that the
    // stop time still takes effect.
    if (!CommonStep() || origin) return;
    MoveToward(target);
}

}  // namespace Ridgefell
