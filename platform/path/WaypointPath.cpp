/*
 * Builds a curve from the current world positions of the object's children and their optional
 * handle children. The result is a copy, so a later change in the hierarchy does not alter it.
 */
#include "platform/path/WaypointPath.h"

#include "platform/engine/Transform.h"

namespace engine {

namespace {

std::optional<Vector3> HandlePosition(const Transform& waypoint, const char* name) {
    const Transform* handle = waypoint.Find(name);
    if (!handle) return std::nullopt;
    return handle->position();
}

}  // namespace

int WaypointPath::waypointCount() const { return transform().childCount(); }

PathCurve WaypointPath::Curve() const {
    std::vector<PathWaypoint> waypoints;
    for (int i = 0; i < transform().childCount(); ++i) {
        const Transform& waypoint = *transform().GetChild(i);
        // "Left" becomes the incoming handle and "Right" the outgoing one, matching the member
        // order of PathWaypoint.
        waypoints.push_back({waypoint.position(), HandlePosition(waypoint, "Left"), HandlePosition(waypoint, "Right")});
    }
    return PathCurve(waypoints);
}

}  // namespace engine
