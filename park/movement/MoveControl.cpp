/*
 * Copies the follower's pose onto the visible model and varies the follower's speed from two
 * coroutines, one for marker curves and one for a queue stop. Both coroutines wait for isMove and
 * then work once per frame on the speed they read at that moment. They write the same follower
 * speed, so SpeedChange and EnterQueue stop both before starting their own. A listener on the last
 * waypoint ends each at the end of the path.
 */
#include "park/movement/MoveControl.h"

#include "park/dispatch/MountainBikeDispatchManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Quaternion.h"

namespace Ridgefell {

void MoveControl::Awake() {
    root = engine::Handle<engine::Transform>::From(transform().Find("Root"));
    if (engine::Transform* gps = transform().Find("GPS")) move = gps->sceneObject().GetComponent<engine::PathFollower>();
}

bool MoveControl::FollowerPlays() const {
    return move && move->hasTween() && move->isActive() && move->isPlaying() && move->isInitialized();
}

void MoveControl::LateUpdate() {
    if (!isMove || !root || !FollowerPlays()) return;
    root->SetPosition(move->transform().position());
    root->SetRotation(engine::Quaternion::LookRotation(move->transform().forward()));
}

// With a heading of (0, 0, 1), MoveForward looks along (0, 0, 1) and MoveBack along (0, 0, -1).
// LateUpdate sets the rotation again while isMove is set and the tween plays.
void MoveControl::DirectionChange() {
    if (!root || !move || state == EMoveState::Idle) return;
    const engine::Vector3 heading = move->transform().forward();
    root->SetRotation(engine::Quaternion::LookRotation(state == EMoveState::MoveForward ? heading : heading * -1.0f));
}

void MoveControl::StopRoutines() {
    StopRoutine(speedRoutine_);
    speedRoutine_ = {};
    isQueueMove = false;
    StopRoutine(queueRoutine_);
    queueRoutine_ = {};
}

void MoveControl::OnDestroy() {
    RemoveListener(speedListener_);
    RemoveListener(queueListener_);
}

void MoveControl::RemoveListener(engine::ListenerId id) {
    if (!move) return;
    for (int i = 0; i < move->waypointEventCount(); ++i) move->WaypointEvent(i)->RemoveListener(id);
}

void MoveControl::ListenAtLastWaypoint(engine::ListenerId id, std::function<void()> listener) {
    if (!move) return;
    // Taking the id off every event first leaves one listener per id, even when the last waypoint
    // is a different one than at the previous start.
    RemoveListener(id);
    if (engine::Event<>* last = move->WaypointEvent(move->waypointEventCount() - 1)) last->AddListener(id, std::move(listener));
}

void MoveControl::SpeedChange(PathPoint::Type speedType) {
    type = speedType;
    // The listener captures this directly, so OnDestroy has to take it off a follower that lives
    // on.
    ListenAtLastWaypoint(speedListener_, [this] {
        StopRoutine(speedRoutine_);
        speedRoutine_ = {};
    });
    // Must come before StartRoutine: afterwards it would stop the routine just started.
    StopRoutines();
    speedRoutine_ = StartRoutine(SpeedRoutine());
}

void MoveControl::EnterQueue(float stopBeforeEnd, std::function<void()> completeAction) {
    if (stopBeforeEnd == 0.0f) {
        StopRoutines();
        return;
    }
    queuelength = stopBeforeEnd;
    QueueCompleteAction = std::move(completeAction);
    ListenAtLastWaypoint(queueListener_, [this] {
        isQueueMove = false;
        StopRoutine(queueRoutine_);
        queueRoutine_ = {};
    });
    StopRoutines();
    queueRoutine_ = StartRoutine(QueueRoutine());
}

engine::Routine MoveControl::SpeedRoutine() {
    co_await engine::WaitUntil{[this] { return isMove; }};
    const auto manager = MountainBikeDispatchManager::Instance();
    if (!manager || !manager->_PathAnimationCurve || !move) co_return;
    const PathAnimationCurve& curves = *manager->_PathAnimationCurve;
    // Read once after the wait, so every factor applies to the same speed and factors do not
    // compound: base 10 and curve value 0.5 give 5 in each frame.
    const float base = move->speed;
    while (move && move->hasTween()) {
        const float fraction = move->fullPosition() / move->fullDuration();
        float factor = 1.0f;
        // The type is read again each frame, so a new value takes effect without a restart.
        switch (type) {
            case PathPoint::Type::AccelerateForward: factor = curves.accelerateForwardCurve.Evaluate(fraction); break;
            case PathPoint::Type::DecelerateForward: factor = curves.decelerateForwardCurve.Evaluate(fraction); break;
            case PathPoint::Type::DecelerateBack: factor = curves.decelerateBackCurve.Evaluate(fraction); break;
            case PathPoint::Type::Flip:
            case PathPoint::Type::Queue: break;
        }
        move->ChangeSpeed(factor * base);
        co_await engine::NextFrame{};
    }
}

engine::Routine MoveControl::QueueRoutine() {
    // Set before the wait, so clearing the flag while isMove is still off also ends the approach,
    // without the call.
    isQueueMove = true;
    co_await engine::WaitUntil{[this] { return isMove; }};
    const float base = move ? move->speed : 0.0f;
    while (move && move->hasTween() && isQueueMove) {
        const float position = move->fullPosition();
        // With a duration of 20, queuelength 4 and length 1, the stop point is 16 and braking
        // begins at 15. At 15.25 the curve is read at (1 - 0.75) / 1 = 0.25.
        const float stop = move->fullDuration() - queuelength;
        if (position >= stop) {
            move->ChangeSpeed(0.0f);
            if (QueueCompleteAction) QueueCompleteAction();
            isQueueMove = false;
            co_return;
        }
        // With length 0 the stop test above has already caught every position that would get in
        // here, so the division below never meets a zero.
        if (position >= stop - length) {
            const auto manager = MountainBikeDispatchManager::Instance();
            if (manager && manager->_PathAnimationCurve)
                move->ChangeSpeed(manager->_PathAnimationCurve->decelerateForwardCurve.Evaluate((length - (stop - position)) / length) * base);
        }
        co_await engine::NextFrame{};
    }
    // The loop ends here either because the flag was cleared, which skips the call, or because the
    // follower or its tween is gone, which still makes it.
    if (!isQueueMove) co_return;
    isQueueMove = false;
    if (QueueCompleteAction) QueueCompleteAction();
}

}  // namespace Ridgefell
