#pragma once
// Operations on axis-aligned boxes: corners, conversion to a rectangle, copies with centre or
// size components replaced, growing by corner offsets, scaling about the centre, merging,
// containment, total edge length and random points inside and on the faces. Every operation
// returns a new value; nothing is validated (negative sizes pass through).

#include <vector>

#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"

class BoundsExtension {
public:
    using Bounds = engine::Bounds;
    using Vector3 = engine::Vector3;

    // The eight corners: the four of the min.z face counter-clockwise from min, then the
    // same four at max.z.
    static std::vector<Vector3> GetVertices(const Bounds& self);
    // The box's extent in x and y.
    static engine::Rect ToRect(const Bounds& self);

    // Centre components replaced, size kept.
    static Bounds NewX(const Bounds& self, float x);
    static Bounds NewY(const Bounds& self, float y);
    static Bounds NewZ(const Bounds& self, float z);
    static Bounds NewXY(const Bounds& self, float x, float y);
    static Bounds NewXZ(const Bounds& self, float x, float z);
    static Bounds NewYZ(const Bounds& self, float y, float z);
    static Bounds NewCenter(const Bounds& self, const Vector3& center);
    // Size components replaced, centre kept.
    static Bounds NewW(const Bounds& self, float width);
    static Bounds NewH(const Bounds& self, float height);
    static Bounds NewD(const Bounds& self, float depth);
    static Bounds NewWH(const Bounds& self, float width, float height);
    static Bounds NewWD(const Bounds& self, float width, float depth);
    static Bounds NewHD(const Bounds& self, float height, float depth);
    static Bounds NewSize(const Bounds& self, const Vector3& size);

    // The min corner moved by -minCornerOffset and the max corner by +maxCornerOffset.
    static Bounds GetZoomed(const Bounds& self, float offset);
    static Bounds GetZoomed(const Bounds& self, const Vector3& cornerOffset);
    static Bounds GetZoomed(const Bounds& self, const Vector3& minCornerOffset,
                            const Vector3& maxCornerOffset);
    // Size scaled per axis about the unchanged centre.
    static Bounds GetScaled(const Bounds& self, float scale);
    static Bounds GetScaled(const Bounds& self, const Vector3& scale);
    static Bounds GetScaled(const Bounds& self, float scaleX, float scaleY, float scaleZ);

    static Bounds GetMerged(const Bounds& self, const Vector3& point);
    static Bounds GetMerged(const Bounds& self, const Bounds& bounds);
    // Both corners of target inside source by the box's point test (min tested first).
    static bool Contains(const Bounds& source, const Bounds& target);
    // The total length of the twelve edges.
    static float GetPerimeter(const Bounds& self);

    // One float draw per axis in [min, max], x, y, z in that order.
    static Vector3 RandomPosition(const Bounds& self);
    // RandomPosition, then an integer draw in [0, 6) picks the face it is pushed onto: 0 max.x,
    // 1 max.y, 2 max.z, 3 min.x, 4 min.y, 5 min.z. Each face has chance 1/6 whatever its area.
    static Vector3 RandomPositionOnEdge(const Bounds& self);
};
