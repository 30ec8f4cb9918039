#pragma once
// The shape of a waypoint path, parameterised by arc length: the waypoints in travel order,
// joined by straight stretches, or by cubic Bézier segments where a waypoint has handles (the
// handle after a point and the one before the next). Curved segments are sampled into short
// chords; distances along the path are measured over those chords, so equal distances are equal
// stretches of travel. A plain value type: copy freely, no thread affinity.

#include <optional>
#include <vector>

#include "platform/engine/math/Vector3.h"

namespace engine {

struct PathWaypoint {
    Vector3 position;
    // Bézier handles: the control point before the waypoint and the one after it.
    std::optional<Vector3> handleIn = std::nullopt;
    std::optional<Vector3> handleOut = std::nullopt;
};

class PathCurve {
public:
    PathCurve() : PathCurve(std::vector<PathWaypoint>{}) {}
    // The waypoints in travel order; fewer than two give a path of length 0 standing at the
    // first waypoint (or the origin).
    explicit PathCurve(const std::vector<PathWaypoint>& waypoints);

    // The same path run from its last waypoint to its first (handles swap sides).
    PathCurve Reversed() const;

    float length() const { return distances_.empty() ? 0.0f : distances_.back(); }
    int waypointCount() const { return static_cast<int>(waypoints_.size()); }
    // Distance along the path at which the waypoint lies.
    float WaypointDistance(int waypoint) const { return waypointDistances_.at(waypoint); }

    // The point at a distance along the path, clamped to [0, length].
    Vector3 PointAt(float distance) const;
    // The unit direction of travel at a distance: towards the point `lookAhead` further on, or
    // the direction of the chord there when that is 0 or reaches no further point. Zero for a
    // path of length 0.
    Vector3 DirectionAt(float distance, float lookAhead = 0.0f) const;

private:
    // Index of the chord that holds the distance (the last for the end).
    std::size_t ChordAt(float distance) const;

    std::vector<PathWaypoint> waypoints_;
    std::vector<Vector3> samples_;      // chord ends, first waypoint first
    std::vector<float> distances_;      // distance along the path of each sample
    std::vector<float> waypointDistances_;
};

}  // namespace engine
