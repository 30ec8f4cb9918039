/*
 * Runs the path tween. StartMove copies the path's shape into it, and Update advances the
 * distance, places the object and raises the events of waypoints passed. Callbacks may start or
 * stop moves, so both bump a run counter, which Update compares after a callback before it touches
 * the tween again.
 */
#include "platform/path/PathFollower.h"

#include <algorithm>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

void PathFollower::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("pathContainer", pathObject_);
    fields.Read("speed", speed);
    fields.Read("lookAhead", lookAhead);
    int backward = 0;
    fields.Read("direction", backward);
    direction = backward == 1 ? PathDirection::Backward : PathDirection::Forward;
}

void PathFollower::Awake() {
    // The path's component exists once the whole scene is built, so the reference resolves here.
    if (pathObject_) SetPath(pathObject_->GetComponent<WaypointPath>());
    pathObject_ = {};
}

void PathFollower::SetPath(Handle<WaypointPath> path) {
    pathContainer = path;
    // Resizing can move the events, so pointers obtained from WaypointEvent do not outlive this
    // call.
    events_.resize(path ? static_cast<std::size_t>(path->waypointCount()) : 0);
}

void PathFollower::StartMove(int startWaypoint) {
    if (!pathContainer) {
        Log::Error("path follower " + name() + ": no path to move on");
        return;
    }
    PathCurve curve = pathContainer->Curve();
    // Reversed before the index check, so the start counts in travel order: backward, 0 is the
    // path's last waypoint.
    if (direction == PathDirection::Backward) curve = curve.Reversed();
    if (startWaypoint < 0 || startWaypoint >= curve.waypointCount()) {
        Log::Error("path follower " + name() + ": the path has no waypoint " + std::to_string(startWaypoint));
        return;
    }
    // Counted only after the checks, so a refused start leaves a running tween untouched.
    ++run_;
    const float start = curve.WaypointDistance(startWaypoint);
    // The next due waypoint is the one after the start, so the start's own event is not raised.
    tween_ = Tween{std::move(curve), start, startWaypoint + 1};
    NoteSpeed();
    Place();
}

void PathFollower::Stop() {
    ++run_;
    tween_.reset();
}

void PathFollower::Pause() {
    if (tween_) tween_->paused = true;
}

void PathFollower::Resume() {
    if (tween_) tween_->paused = false;
}

void PathFollower::ChangeSpeed(float value) {
    // Written as a negation so that NaN is refused too.
    if (!(value >= 0.0f)) {
        Log::Error("path follower " + name() + ": a speed below 0 is not a speed (" + std::to_string(value) + ")");
        return;
    }
    speed = value;
    NoteSpeed();
}

void PathFollower::NoteSpeed() {
    if (speed > 0.0f) scaleSpeed_ = speed;
}

// At speed 5, 10 units travelled of 40 read as 2 of 8 seconds; at speed 10, as 1 of 4. Speed 0
// keeps the last scale, which also avoids a division by zero.
float PathFollower::SecondsPerUnit() const { return 1.0f / (speed > 0.0f ? speed : scaleSpeed_); }

float PathFollower::fullPosition() const { return tween_ ? tween_->distance * SecondsPerUnit() : 0.0f; }

float PathFollower::fullDuration() const { return tween_ ? tween_->curve.length() * SecondsPerUnit() : 0.0f; }

Event<>* PathFollower::WaypointEvent(int waypoint) {
    if (waypoint < 0 || waypoint >= waypointEventCount()) return nullptr;
    return &events_[static_cast<std::size_t>(waypoint)];
}

void PathFollower::AddWaypointListener(int waypoint, std::function<void()> listener) {
    Event<>* event = WaypointEvent(waypoint);
    if (!event) {
        Log::Error("path follower " + name() + ": the path has no waypoint " + std::to_string(waypoint));
        return;
    }
    event->AddListener(std::move(listener));
}

void PathFollower::ClearEvents() {
    for (Event<>& event : events_) event.RemoveAllListeners();
}

void PathFollower::Update() {
    if (!tween_ || tween_->paused) return;
    const std::uint64_t run = run_;
    if (!tween_->initialized) {
        // Set before the action runs, so the action already sees the tween as initialized.
        tween_->initialized = true;
        if (startAction) startAction();
        if (run != run_ || !tween_) return;
    }
    // `speed` is public and may have been set without ChangeSpeed, so its scale is noted here as
    // well.
    NoteSpeed();
    const float step = std::max(speed, 0.0f) * Time::deltaTime();
    // Capping at the exact length makes the end test below hold and lets the last waypoint count
    // as reached.
    tween_->distance = std::min(tween_->distance + step, tween_->curve.length());
    // Placed before the events, so listeners find the object at its new position.
    Place();
    if (!RaiseReached(run)) return;
    if (tween_->distance < tween_->curve.length()) return;
    // Ended before the action runs, so a move started by the action is not wiped out.
    tween_.reset();
    if (completeAction) completeAction();
}

// One long step can pass several waypoints: with waypoints at 0, 2 and 5, going from 1 to 5 raises
// events 1 and 2 in that order.
bool PathFollower::RaiseReached(std::uint64_t run) {
    while (tween_->nextWaypoint < tween_->curve.waypointCount() &&
           tween_->curve.WaypointDistance(tween_->nextWaypoint) <= tween_->distance) {
        // Advanced before the event is invoked, because a listener may remove or replace the
        // tween.
        const int reached = tween_->nextWaypoint++;
        if (Event<>* event = WaypointEvent(reached)) event->Invoke();
        // Must come before the loop condition is tested again, since the tween may no longer
        // exist.
        if (run != run_) return false;
    }
    return true;
}

void PathFollower::Place() {
    const Tween& tween = *tween_;
    transform().SetPosition(tween.curve.PointAt(tween.distance));
    // `lookAhead` is a fraction, while DirectionAt takes a distance: 0.1 on a path of 40 looks 4
    // units ahead.
    const Vector3 heading = tween.curve.DirectionAt(tween.distance, lookAhead * tween.curve.length());
    // A zero heading gives no direction to face, so the object keeps its rotation.
    if (heading != Vector3::zero) transform().SetRotation(Quaternion::LookRotation(heading));
}

}  // namespace engine
