/*
 * Decides whether a point lies in the range by adding up the signed angles under which it sees the
 * edges: a full turn means inside, no turn means outside.
 */
#include "presentation/camera/RangeGeometry.h"

#include "platform/engine/math/Mathf.h"

using engine::Mathf;
using engine::Vector3;

namespace Ridgefell::RangeGeometry {

float SignedAngle(const Vector3& u, const Vector3& v) {
    const float denominator = Mathf::Sqrt(u.sqrMagnitude() * v.sqrMagnitude());
    // Rounding can push the quotient just past 1, where Acos has no value, hence the clamp.
    const float angle =
        denominator < 1e-15f ? 0.0f : Mathf::Acos(Mathf::Clamp(Vector3::Dot(u, v) / denominator, -1.0f, 1.0f)) * 57.29578f;
    return Vector3::Dot(Vector3::up, Vector3::Cross(u, v)) >= 0.0f ? angle : -angle;
}

Vector3 Unit(const Vector3& v) {
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : Vector3::zero;
}

bool IsInside(const std::vector<Vector3>& polygon, const Vector3& point, bool limitMax, float maxAngle) {
    float sum = 0.0f;
    const std::size_t count = polygon.size();
    for (std::size_t i = 0; i < count; ++i) {
        float angle = SignedAngle(point - polygon[i], point - polygon[(i + 1) % count]);
        // Take corners ordered so that an inside point sums to -360. A point on an edge gets +180
        // there and -180 from the rest: 0, outside. With this step the +180 becomes -180, the sum
        // is -360 and the border counts as inside.
        if (limitMax && angle >= maxAngle) angle -= 360.0f;
        sum += angle;
    }
    return Mathf::RoundToInt(sum / 360.0f) != 0;
}

}  // namespace Ridgefell::RangeGeometry
