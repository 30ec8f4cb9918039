#pragma once
// Moves its scene object along a waypoint path at a speed in units per second: the path tween.
// SetPath gives the path and one event per waypoint; StartMove begins a tween from a waypoint,
// which advances in the follower's Update on scaled time, places the object on the path and
// turns it along the direction of travel (towards the point `lookAhead` of the path's length
// further on, or along the path when that is 0). Each waypoint reached raises its event, the
// last one at the end of the path; then the tween ends (it no longer exists) and the complete
// action runs. A listener that starts a new move or stops this one ends the old tween there:
// later events and the complete action of the old tween are not raised.
//
// Times are seconds at the current speed: the tween's position is the time travelled from the
// first waypoint, its duration the time for the whole path, so position / duration is the
// fraction travelled. ChangeSpeed keeps that fraction. At speed 0 the object stands still and
// the seconds keep the scale of the last speed above 0 (1 unit per second before any), so the
// fraction stays readable. ChangeSpeed refuses a negative speed with an error; a negative
// `speed` set directly holds the object as 0 does.
//
// Main thread; lives with its scene object. The tween does not advance while the follower is
// not running (disabled or its object inactive); it then reads as not active.
//
// Editor fields: "pathContainer" ({"$object": ...}, an object with a WaypointPath), "speed"
// (5), "lookAhead" (0), "direction" (0 forward, 1 backward).

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/path/PathCurve.h"
#include "platform/path/WaypointPath.h"

namespace engine {

// Backward runs a path from its last waypoint to its first; waypoint events then count in
// that order of travel.
enum class PathDirection { Forward, Backward };

class PathFollower : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The path of the next StartMove, and the direction it is run in.
    Handle<WaypointPath> pathContainer;
    PathDirection direction = PathDirection::Forward;
    // Units per second at the next StartMove; ChangeSpeed also sets it.
    float speed = 5.0f;
    // Fraction of the path's length ahead of the object that it faces; 0 faces along the path.
    float lookAhead = 0.0f;
    // Run when a tween takes its first step, and when it reaches the end of its path.
    std::function<void()> startAction;
    std::function<void()> completeAction;

    // Gives the path of the next move; the waypoint events become one per waypoint of it
    // (listeners of the waypoints both paths have stay).
    void SetPath(Handle<WaypointPath> path);
    // Starts a tween on `pathContainer` from the given waypoint of the direction of travel,
    // replacing a running one. Without a path, or from a waypoint the path does not have, it
    // logs an error and leaves the follower as it was.
    void StartMove(int startWaypoint = 0);
    // Ends the tween where it stands; nothing is raised.
    void Stop();
    void Pause();
    void Resume();
    // The speed of the running tween (and of the next), keeping the fraction travelled.
    void ChangeSpeed(float value);

    // The path tween: whether one exists, runs (exists and the follower is running), plays
    // (runs and is not paused), has taken its first step; its position and duration in seconds.
    bool hasTween() const { return tween_.has_value(); }
    bool isActive() const { return hasTween() && isActiveAndEnabled(); }
    bool isPlaying() const { return isActive() && !tween_->paused; }
    bool isInitialized() const { return hasTween() && tween_->initialized; }
    float fullPosition() const;
    float fullDuration() const;

    // The event of a waypoint in the order of travel; null outside the path.
    Event<>* WaypointEvent(int waypoint);
    int waypointEventCount() const { return static_cast<int>(events_.size()); }
    // Adds a listener to a waypoint's event; a waypoint outside the path logs an error.
    void AddWaypointListener(int waypoint, std::function<void()> listener);
    // Removes every listener of every waypoint event.
    void ClearEvents();

protected:
    void Awake() override;
    void Update() override;

private:
    struct Tween {
        PathCurve curve;
        float distance = 0.0f;   // travelled from the first waypoint
        int nextWaypoint = 1;    // the next waypoint whose event is due
        bool paused = false;
        bool initialized = false;
    };

    // Seconds per unit of distance at the current speed (see the header comment).
    float SecondsPerUnit() const;
    // Keeps the scale of the last speed above 0.
    void NoteSpeed();
    void Place();
    // Raises the events of the waypoints reached; false when a listener ended this tween.
    bool RaiseReached(std::uint64_t run);

    Handle<SceneObject> pathObject_;  // the editor's path, until the follower awakes
    std::optional<Tween> tween_;
    std::vector<Event<>> events_;
    std::uint64_t run_ = 0;  // counts tweens started, so listeners that replace one are noticed
    float scaleSpeed_ = 1.0f;
};

}  // namespace engine
