#pragma once
// The strategies that hold the camera on a target (installed by the controller's follow and
// move operations, which set its `followingTarget`):
// - FollowTargetStrategy: closes a growing share of the gap to the target's look-from point each
//   frame and sits on it once `remainCamSnapTime` has run out;
// - FollowTargetLinearStrategy: the same from the camera's start position, linearly;
// - FollowTargetStrategyOffset / MovePostion: an out-quad eased move (and zoom to `camMax`) to
//   a transform's or a point's look-from point plus `offset`, at height 70, that keeps tracking.
// At `autoStopFollowTime` a strategy releases the camera for dragging (`autoStopFollow` > 0) or
// stops the follow (otherwise). Look-from points need the move range's first corner; without
// corners the strategies do not move the camera. Plain objects owned by the controller; main
// thread.

#include <optional>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "presentation/camera/DragStrategy.h"

namespace Ridgefell {

class FollowStrategyBase : public DragStrategy {
public:
    // `val1`: the auto-stop duration; `val2`: the auto-stop mode.
    void Init(engine::Handle<engine::Camera> camera, CameraRange range, float camMin, float camMax,
              float scaleBackDuration, float val1, float val2) override;

    float remainCamSnapTime = 0.0f;
    float camSnapTime = 0.0f;
    float autoStopFollowTime = 0.0f;
    float autoStopFollow = 0.0f;

protected:
    // Stores the snap times (`camSnapTime` at least the smallest positive float).
    void SetSnapTime(float snapTime);
    // The auto-stop; false while paused (the frame step is skipped).
    bool CommonStep();
};

class FollowTargetStrategy : public FollowStrategyBase {
public:
    void InitWithTarget(engine::Handle<engine::Transform> target, float camSnapTime);
    void FrameStep() override;

    engine::Handle<engine::Transform> target;

protected:
    // Where the remaining share of the way starts: the camera's position.
    virtual engine::Vector3 WayStart(const engine::Vector3& position) const { return position; }
};

class FollowTargetLinearStrategy : public FollowTargetStrategy {
public:
    void Init(engine::Handle<engine::Camera> camera, CameraRange range, float camMin, float camMax,
              float scaleBackDuration, float val1, float val2) override;

    engine::Vector3 cameraBeginPos;

protected:
    // The camera's position when the follow began.
    engine::Vector3 WayStart(const engine::Vector3&) const override { return cameraBeginPos; }
};

// The eased move shared by the two move strategies.
class EasedMoveStrategy : public FollowStrategyBase {
public:
    void LateStep() override;

    engine::Vector3 offset;
    float _Acc = 0.0f;
    float _Evaluate = 0.0f;
    std::optional<engine::Vector3> startPosition;
    std::optional<float> startSize;

protected:
    void Restart(float snapTime, const engine::Vector3& moveOffset);
    // One frame of the move toward the look-from point of `point`.
    void MoveToward(const engine::Vector3& point);
};

class FollowTargetStrategyOffset : public EasedMoveStrategy {
public:
    void InitWithTarget(engine::Handle<engine::Transform> target, float camSnapTime, const engine::Vector3& offset);
    void FrameStep() override;

    engine::Handle<engine::Transform> target;
};

class MovePostion : public EasedMoveStrategy {
public:
    void InitWithTarget(const engine::Vector3& target, float camSnapTime, const engine::Vector3& offset);
    void FrameStep() override;

    engine::Vector3 target;
};

}  // namespace Ridgefell
