#pragma once
// Drives a vehicle or biker along the park's spline paths. The child "GPS" carries the path
// follower, the child "Root" the visible model: while `isMove` is set and the follower's tween
// plays, the model takes the follower's position and heading each frame (in late update, after
// the follower moved). The scripts set `isMove` and `state` and, at marked waypoints, shape the
// follower's speed with the dispatch manager's curves (SpeedChange) or slow it to a stop short
// of the path's end (EnterQueue).
//
// At most one speed routine and one queue routine run; starting either stops both. They run
// on the component (deactivating its object or destroying it ends them). Each of the two keeps
// one listener on the follower's last waypoint event, moved there on every start, so repeated
// starts do not pile listeners up. Without a dispatch manager with curves a speed routine ends
// at once. Main thread; lives with its scene object.

#include <functional>

#include "park/dispatch/PathPoint.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"
#include "platform/path/PathFollower.h"

namespace Ridgefell {

enum class EMoveState { Idle, MoveForward, MoveBack };

class MoveControl : public engine::Component {
public:
    engine::Handle<engine::Transform> root;
    engine::Handle<engine::PathFollower> move;
    EMoveState state = EMoveState::Idle;
    bool isMove = false;
    // The marker type of the running speed change.
    PathPoint::Type type = PathPoint::Type::Flip;
    // The span before the stop point over which a queue approach slows down, in tween seconds.
    float length = 1.0f;
    // How far before the end of the current path the stop point lies, in tween seconds.
    float queuelength = 0.0f;
    std::function<void()> QueueCompleteAction;
    bool isQueueMove = false;

    // Shapes the follower's speed over the current path: the base speed (the follower's when
    // `isMove` is next set) times the marker's curve at the fraction travelled; Flip and Queue
    // hold the base speed. Ends at the path's last waypoint.
    void SpeedChange(PathPoint::Type type);
    // Slows the follower to a stop `queuelength` before the path's end over the last `length`
    // (the decelerate-forward curve running 0 to 1), then calls the action once. 0 cancels both
    // routines and keeps the stored length and action. Reaching the last waypoint first ends the
    // approach without the call; losing the follower or its tween ends it with the call.
    void EnterQueue(float stopBeforeEnd, std::function<void()> completeAction);
    // Points the model along the follower's heading (MoveForward) or against it (MoveBack).
    void DirectionChange();

protected:
    void Awake() override;
    void LateUpdate() override;
    // The follower may outlive the controller: its listeners go with it.
    void OnDestroy() override;

private:
    engine::Routine SpeedRoutine();
    engine::Routine QueueRoutine();
    void StopRoutines();
    // Puts the listener under `id` on the follower's last waypoint event, and only there.
    void RemoveListener(engine::ListenerId id);
    void ListenAtLastWaypoint(engine::ListenerId id, std::function<void()> listener);
    bool FollowerPlays() const;

    engine::RoutineId speedRoutine_;
    engine::RoutineId queueRoutine_;
    const engine::ListenerId speedListener_ = engine::ListenerId::New();
    const engine::ListenerId queueListener_ = engine::ListenerId::New();
};

}  // namespace Ridgefell
