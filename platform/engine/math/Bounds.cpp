/*
 * Works on the box through its two corners, which are computed from the centre and extents and
 * turned back into them by SetMinMax.
 */
#include "platform/engine/math/Bounds.h"

namespace engine {

void Bounds::SetMinMax(const Vector3& minCorner, const Vector3& maxCorner) {
    // Corners 2 and 6 on an axis give extent 2, then centre 4; the centre needs the new extents.
    extents = (maxCorner - minCorner) * 0.5f;
    center = minCorner + extents;
}

bool Bounds::Contains(const Vector3& point) const {
    const Vector3 low = min();
    const Vector3 high = max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y &&
           point.z >= low.z && point.z <= high.z;
}

void Bounds::Encapsulate(const Vector3& point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    // Holding two opposite corners is enough to hold the whole box.
    Encapsulate(other.min());
    Encapsulate(other.max());
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 low = min();
    const Vector3 high = max();
    const Vector3 otherLow = other.min();
    const Vector3 otherHigh = other.max();
    return low.x <= otherHigh.x && high.x >= otherLow.x && low.y <= otherHigh.y &&
           high.y >= otherLow.y && low.z <= otherHigh.z && high.z >= otherLow.z;
}

Vector3 Bounds::ClosestPoint(const Vector3& point) const {
    // Clamps each axis separately, so a point inside comes back as it is.
    return Vector3::Min(Vector3::Max(point, min()), max());
}

}  // namespace engine
