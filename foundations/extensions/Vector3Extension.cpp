/*
 * Extends the vector helpers to three dimensions, with its own sphere sampling and sphere queries.
 * Arc and sector points are not recomputed here: the centre is flattened to (x, z), the 2-vector
 * version does the work and its draws, and the result is lifted back to the centre's height.
 * Random directions come from one helper that the on-sphere and in-sphere points share.
 */
#include "foundations/extensions/Vector3Extension.h"

#include "foundations/extensions/NearestCollider.h"
#include "foundations/extensions/Snapping.h"
#include "foundations/extensions/Vector2Extension.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/physics/PhysicsWorld.h"


using engine::Mathf;
using engine::Vector2;
using engine::Vector3;

namespace {

// A point on the unit sphere, uniform by area: z as a float draw in [-1, 1] (first), then the
// longitude as a float draw in [0, 360] degrees (second).
Vector3 RandomUnitVector() {
    // A band of a sphere has an area proportional to its height, so an even z spreads points
    // evenly, where an even latitude would crowd the poles. With z = 0.6 the ring radius is 0.8,
    // and longitude 90 gives about (0, 0.8, 0.6).
    const float z = engine::Random::Range(-1.0f, 1.0f);
    const float longitude = engine::Random::Range(0.0f, 360.0f) * Mathf::Deg2Rad;
    // The floor of 0 keeps the square root from turning into NaN should z ever be slightly larger
    // than 1 in size.
    const float ring = Mathf::Sqrt(Mathf::Max(0.0f, 1 - z * z));
    return {ring * Mathf::Cos(longitude), ring * Mathf::Sin(longitude), z};
}

// Undoes XZV2 with a height put back in: the 2-vector's y becomes z, so (3, 4) at height 2 gives
// (3, 2, 4).
Vector3 OnXZ(const Vector2& p, float y) { return {p.x, y, p.y}; }

engine::Handle<engine::Transform> NearestTo(const Vector3& center,
                                            std::span<const engine::Handle<engine::Collider>> colliders) {
    return NearestColliderTransform(colliders, [&](const Vector3& position) { return Vector3::Distance(center, position); });
}

}  // namespace

engine::Handle<engine::Transform> Vector3Extension::GetNearest(const Vector3& center, float radius, int layerMask) {
    return NearestTo(center, engine::PhysicsWorld::OverlapSphere(center, radius, layerMask));
}

engine::Handle<engine::Transform> Vector3Extension::GetNearestNonAlloc(
    const Vector3& center, float radius, std::span<engine::Handle<engine::Collider>> colliders, int layerMask) {
    const int count = engine::PhysicsWorld::OverlapSphereNonAlloc(center, radius, colliders, layerMask);
    // Trims the buffer to this query's hits, since slots past `count` are not part of its result.
    return NearestTo(center, colliders.first(static_cast<std::size_t>(count)));
}

bool Vector3Extension::IsUniformScale(const Vector3& v) {
    return Mathf::Approximately(v.x, v.y) && Mathf::Approximately(v.x, v.z);
}

Vector3 Vector3Extension::Lerp(const Vector3& source, const Vector3& target, float time) {
    return Vector3::Lerp(source, target, time);
}

Vector3 Vector3Extension::SnapBy(const Vector3& v, const Vector3& u) {
    return {extension_detail::Snapped(v.x, u.x), extension_detail::Snapped(v.y, u.y),
            extension_detail::Snapped(v.z, u.z)};
}

float Vector3Extension::AngleOnXZ(const Vector3& v) {
    // The axis points down because +x cross +z is (0, -1, 0); an upward axis would flip the sign.
    // Zeroing y keeps height from tilting the angle: (0, 5, 1) gives +90.
    return AngleTo(Vector3(1, 0, 0), Vector3(v.x, 0, v.z), Vector3(0, -1, 0));
}

float Vector3Extension::AngleTo(const Vector3& from, const Vector3& to, const Vector3& axis) {
    return Vector3::SignedAngle(from, to, axis);
}

Vector3 Vector3Extension::RotateBy(const Vector3& v, float angle, const Vector3& axis) {
    return engine::Quaternion::AngleAxis(angle, axis) * v;
}

Vector3 Vector3Extension::Clamp(const Vector3& v, const engine::Bounds& bounds) {
    return Clamp(v, bounds.min(), bounds.max());
}

Vector3 Vector3Extension::Clamp(const Vector3& v, const Vector3& min, const Vector3& max) {
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y),
            Mathf::Clamp(v.z, min.z, max.z)};
}

Vector3 Vector3Extension::RandomPositionOnSphere(const Vector3& center, float radius) {
    return center + RandomUnitVector() * radius;
}

Vector3 Vector3Extension::RandomPositionInSphere(const Vector3& center, float maxRadius,
                                                 float minRadius) {
    const Vector3 direction = RandomUnitVector();
    // Distance is uniform, not volume: with radii 0 to 2, half of the points fall within distance
    // 1, which holds only an eighth of the volume. It is the third draw, after the two for the
    // direction.
    const float distance = engine::Random::Range(minRadius, maxRadius);
    return center + direction * distance;
}

Vector3 Vector3Extension::PositionOnArcXZ(const Vector3& center, float radius, float angle) {
    // Angles run from +x towards +z, as in AngleOnXZ. Centre (1, 5, 2), radius 3 and angle 90 go
    // through (1, 2) and (1, 5) to about (1, 5, 5).
    return OnXZ(Vector2Extension::PositionOnArc(XZV2(center), radius, angle), center.y);
}

Vector3 Vector3Extension::RandomPositionOnArcXZ(const Vector3& center, float radius,
                                                float startAngle, float endAngle) {
    return OnXZ(Vector2Extension::RandomPositionOnArc(XZV2(center), radius, startAngle, endAngle),
                center.y);
}

Vector3 Vector3Extension::RandomPositionInSectorXZ(const Vector3& center, float maxRadius,
                                                   float minRadius, float startAngle,
                                                   float endAngle) {
    // The maximum radius comes before the minimum in both signatures; all four values are floats,
    // so a swapped pair would still compile.
    return OnXZ(Vector2Extension::RandomPositionInSector(XZV2(center), maxRadius, minRadius,
                                                         startAngle, endAngle),
                center.y);
}
