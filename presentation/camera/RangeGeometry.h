#pragma once
// Plane geometry of the camera's move range about the world up axis: signed angles, unit
// vectors and the winding-number polygon test. Pure; any thread.

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Ridgefell::RangeGeometry {

// The angle from u to v in degrees, positive counter-clockwise seen from above
// (up . (u x v) >= 0); 0 when either is (nearly) zero.
float SignedAngle(const engine::Vector3& u, const engine::Vector3& v);
// v / |v|, or zero when |v| <= 1e-5.
engine::Vector3 Unit(const engine::Vector3& v);
// The winding number of the polygon around `point` is not 0. With `limitMax`, an edge angle of
// at least `maxAngle` counts 360 less (so a point on an edge, +180 there, counts -180 with 179).
bool IsInside(const std::vector<engine::Vector3>& polygon, const engine::Vector3& point, bool limitMax, float maxAngle);

}  // namespace Ridgefell::RangeGeometry
