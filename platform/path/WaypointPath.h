#pragma once
// A waypoint path laid out in the scene: the waypoints are the direct children of the path's
// object, in hierarchy order, at their world positions. A waypoint with a child "Left" and/or
// "Right" has Bézier handles there (the control point before and after it); without handles its
// stretches are straight. The shape is read from the hierarchy each time it is asked for, so
// moved waypoints count from the next read. Main thread; lives with its scene object.

#include "platform/engine/Component.h"
#include "platform/path/PathCurve.h"

namespace engine {

class WaypointPath : public Component {
public:
    int waypointCount() const;
    // The path's shape as the waypoints stand now.
    PathCurve Curve() const;
};

}  // namespace engine
