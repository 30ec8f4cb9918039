#pragma once
// Operations on 3-vectors: conversions, copies with components replaced, offset or scaled,
// component-wise products, snapping, signed angles about an axis and in the x-z plane,
// rotation, clamping, random points on and in spheres, and points on arcs and in sectors of
// the x-z plane. Every operation returns a new value. The random ones draw from the engine's
// shared source (main thread), in the order given.

#include <span>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"

class Vector3Extension {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;

    static Vector2 ToV2(const Vector3& v) { return {v.x, v.y}; }
    static Vector2 XZV2(const Vector3& v) { return {v.x, v.z}; }

    static Vector3 NewX(const Vector3& v, float x) { return {x, v.y, v.z}; }
    static Vector3 NewY(const Vector3& v, float y) { return {v.x, y, v.z}; }
    static Vector3 NewZ(const Vector3& v, float z) { return {v.x, v.y, z}; }
    static Vector3 NewXY(const Vector3& v, float x, float y) { return {x, y, v.z}; }
    static Vector3 NewXZ(const Vector3& v, float x, float z) { return {x, v.y, z}; }
    static Vector3 NewYZ(const Vector3& v, float y, float z) { return {v.x, y, z}; }

    static Vector3 OffsetX(const Vector3& v, float x) { return {v.x + x, v.y, v.z}; }
    static Vector3 OffsetY(const Vector3& v, float y) { return {v.x, v.y + y, v.z}; }
    static Vector3 OffsetZ(const Vector3& v, float z) { return {v.x, v.y, v.z + z}; }
    static Vector3 OffsetXY(const Vector3& v, float x, float y) { return {v.x + x, v.y + y, v.z}; }
    static Vector3 OffsetXZ(const Vector3& v, float x, float z) { return {v.x + x, v.y, v.z + z}; }
    static Vector3 OffsetYZ(const Vector3& v, float y, float z) { return {v.x, v.y + y, v.z + z}; }

    static Vector3 ScaleX(const Vector3& v, float x) { return {v.x * x, v.y, v.z}; }
    static Vector3 ScaleY(const Vector3& v, float y) { return {v.x, v.y * y, v.z}; }
    static Vector3 ScaleZ(const Vector3& v, float z) { return {v.x, v.y, v.z * z}; }
    static Vector3 ScaleXY(const Vector3& v, float x, float y) { return {v.x * x, v.y * y, v.z}; }
    static Vector3 ScaleXZ(const Vector3& v, float x, float z) { return {v.x * x, v.y, v.z * z}; }
    static Vector3 ScaleYZ(const Vector3& v, float y, float z) { return {v.x, v.y * y, v.z * z}; }

    // Component-wise product; GetScaled and Multiple are the same.
    static Vector3 GetScaled(const Vector3& v, const Vector3& u) {
        return {v.x * u.x, v.y * u.y, v.z * u.z};
    }
    static Vector3 Multiple(const Vector3& v, const Vector3& u) { return GetScaled(v, u); }
    // Component-wise quotient by float rules.
    static Vector3 Divide(const Vector3& v, const Vector3& u) {
        return {v.x / u.x, v.y / u.y, v.z / u.z};
    }

    // x approximately equal to y and to z (y and z are not compared with each other).
    static bool IsUniformScale(const Vector3& v);
    // Interpolation with `time` clamped to [0, 1].
    static Vector3 Lerp(const Vector3& source, const Vector3& target, float time);
    // Each component snapped to a multiple of the matching step, halves to even; a step
    // approximately 0 leaves the component unchanged.
    static Vector3 SnapBy(const Vector3& v, const Vector3& u);

    // The angle from +x towards +z in the horizontal plane, in degrees, positive when
    // v.z >= 0.
    static float AngleOnXZ(const Vector3& v);
    // Signed angle about `axis`: positive when dot(axis, from x to) >= 0, so parallel and
    // opposite vectors keep the positive sign (opposite ones give +180).
    static float AngleTo(const Vector3& from, const Vector3& to, const Vector3& axis);
    // v rotated by the engine's rotation of `angle` degrees about `axis`.
    static Vector3 RotateBy(const Vector3& v, float angle, const Vector3& axis);

    // Each component into the box's [min, max]; min is tested first.
    static Vector3 Clamp(const Vector3& v, const engine::Bounds& bounds);
    static Vector3 Clamp(const Vector3& v, const Vector3& min, const Vector3& max);

    // center + a random unit vector x radius.
    static Vector3 RandomPositionOnSphere(const Vector3& center, float radius);
    // Direction: a random unit vector (first); distance: a float draw in [minRadius,
    // maxRadius] (second).
    static Vector3 RandomPositionInSphere(const Vector3& center, float maxRadius, float minRadius);

    // The 2-vector arc and sector points around (center.x, center.z), laid into the x-z
    // plane at center.y.
    static Vector3 PositionOnArcXZ(const Vector3& center, float radius, float angle);
    static Vector3 RandomPositionOnArcXZ(const Vector3& center, float radius, float startAngle,
                                         float endAngle);
    static Vector3 RandomPositionInSectorXZ(const Vector3& center, float maxRadius,
                                            float minRadius, float startAngle, float endAngle);

    // The transform of the collider nearest to `center` (strictly nearer wins, so the query's
    // first of equally near ones) among those overlapping the sphere on the layers of
    // `layerMask`; empty when none does. The buffered form sees only what `colliders` holds.
    static engine::Handle<engine::Transform> GetNearest(const Vector3& center, float radius, int layerMask);
    static engine::Handle<engine::Transform> GetNearestNonAlloc(const Vector3& center, float radius,
                                                                std::span<engine::Handle<engine::Collider>> colliders,
                                                                int layerMask);
};
