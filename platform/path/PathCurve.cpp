/*
 * Turns waypoints into a list of sample points with a running distance for each. The constructor
 * fills both lists in step, and the queries find the chord that holds a distance and interpolate
 * on it. Reversing builds a new curve from the flipped waypoints, so its distances start at the
 * other end.
 */
#include "platform/path/PathCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Chords per curved segment: fine enough that chord and arc lengths agree to well under 1%.
constexpr int kChordsPerCurve = 32;

// Cubic Bernstein weights, which add up to 1: at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

}  // namespace

PathCurve::PathCurve(const std::vector<PathWaypoint>& waypoints) : waypoints_(waypoints) {
    // One sample exists even without waypoints, so back() in addSample and front() in PointAt are
    // valid.
    samples_.push_back(waypoints.empty() ? Vector3::zero : waypoints.front().position);
    distances_.push_back(0.0f);
    if (!waypoints.empty()) waypointDistances_.push_back(0.0f);
    const auto addSample = [this](const Vector3& point) {
        distances_.push_back(distances_.back() + Vector3::Distance(samples_.back(), point));
        samples_.push_back(point);
    };
    for (std::size_t i = 1; i < waypoints.size(); ++i) {
        const PathWaypoint& from = waypoints[i - 1];
        const PathWaypoint& to = waypoints[i];
        if (from.handleOut || to.handleIn) {
            // A missing handle falls back to its own waypoint, so one handle is enough to curve
            // the segment.
            const Vector3 p1 = from.handleOut.value_or(from.position);
            const Vector3 p2 = to.handleIn.value_or(to.position);
            // Stops at step 31; the end is added below from the waypoint itself, so each waypoint
            // lies exactly on a sample.
            for (int step = 1; step < kChordsPerCurve; ++step)
                addSample(Bezier(from.position, p1, p2, to.position, static_cast<float>(step) / kChordsPerCurve));
        }
        addSample(to.position);
        waypointDistances_.push_back(distances_.back());
    }
}

PathCurve PathCurve::Reversed() const {
    std::vector<PathWaypoint> reversed(waypoints_.rbegin(), waypoints_.rend());
    for (PathWaypoint& waypoint : reversed) std::swap(waypoint.handleIn, waypoint.handleOut);
    return PathCurve(reversed);
}

// Finds the first sample beyond the distance and steps back one. With samples at 0, 2 and 5,
// distance 2 gives chord 1; distance 5 finds no later sample, and the clamp gives chord 1 again.
std::size_t PathCurve::ChordAt(float distance) const {
    const auto after = std::upper_bound(distances_.begin(), distances_.end(), distance);
    const auto index = static_cast<std::size_t>(std::distance(distances_.begin(), after));
    return std::clamp<std::size_t>(index, 1, std::max<std::size_t>(samples_.size() - 1, 1)) - 1;
}

Vector3 PathCurve::PointAt(float distance) const {
    if (samples_.size() < 2) return samples_.front();
    const float at = std::clamp(distance, 0.0f, length());
    const std::size_t chord = ChordAt(at);
    const float span = distances_[chord + 1] - distances_[chord];
    // Coinciding samples make a chord of length 0; t stays 0 instead of dividing by it.
    const float t = span > 0.0f ? (at - distances_[chord]) / span : 0.0f;
    return Vector3::Lerp(samples_[chord], samples_[chord + 1], t);
}

Vector3 PathCurve::DirectionAt(float distance, float lookAhead) const {
    if (length() <= 0.0f) return Vector3::zero;
    const float at = std::clamp(distance, 0.0f, length());
    if (lookAhead > 0.0f) {
        // PointAt clamps, so at the end of the path both points coincide and the chord search
        // below decides.
        const Vector3 ahead = PointAt(at + lookAhead) - PointAt(at);
        if (ahead.magnitude() > Vector3::kEpsilon) return ahead.normalized();
    }
    // A chord of length 0 (two samples at one point) has no direction: take the next one that has.
    for (std::size_t chord = ChordAt(at); chord + 1 < samples_.size(); ++chord) {
        const Vector3 step = samples_[chord + 1] - samples_[chord];
        if (step.magnitude() > Vector3::kEpsilon) return step.normalized();
    }
    // Reached when only zero-length chords remain, as when the last waypoints coincide; the line
    // from start to end stands in.
    return (samples_.back() - samples_.front()).normalized();
}

}  // namespace engine
