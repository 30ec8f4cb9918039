/*
 * Computes planar geometry on plain vectors and picks one transform out of 2D physics queries.
 * Angles are in degrees, measured from +x. Rotation reads a vector's signed angle and rebuilds the
 * vector from its length. Arc points are a rotated (radius, 0) added to the centre, and the random
 * variants draw their values before handing over to that path. Both nearest searches pass their
 * circle query's hits to one helper, so ties resolve alike.
 */
#include "foundations/extensions/Vector2Extension.h"

#include "foundations/extensions/NearestCollider.h"
#include "foundations/extensions/Snapping.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/SpriteRenderer.h"

#include <limits>

using engine::Mathf;
using engine::Vector2;

bool Vector2Extension::IsUniformScale(const Vector2& v) { return Mathf::Approximately(v.x, v.y); }

Vector2 Vector2Extension::Lerp(const Vector2& source, const Vector2& target, float time) {
    return Vector2::Lerp(source, target, time);
}

Vector2 Vector2Extension::SnapBy(const Vector2& v, const Vector2& u) {
    return {extension_detail::Snapped(v.x, u.x), extension_detail::Snapped(v.y, u.y)};
}

float Vector2Extension::Angle(const Vector2& v) { return AngleTo(Vector2(1, 0), v); }

float Vector2Extension::AngleTo(const Vector2& from, const Vector2& to) {
    const float angle = Vector2::Angle(from, to);
    // The engine's angle carries no sign, so the z of the cross product supplies it. From (1, 0)
    // to (0, -1) the angle is 90 and the product is 1 * -1 - 0 * 0 = -1, which gives -90.
    return from.x * to.y - from.y * to.x > 0 ? angle : -angle;
}

Vector2 Vector2Extension::RotateBy(const Vector2& v, float angle) {
    // Works in polar form: the vector's own angle plus the turn, with pi / 180 converting to
    // radians. (0, 2) turned by 90 has angle 90 + 90 = 180 and length 2, so it becomes about (-2,
    // 0).
    const float radians = (Angle(v) + angle) * 0.017453292f;
    const float length = v.magnitude();
    return {length * Mathf::Cos(radians), length * Mathf::Sin(radians)};
}

Vector2 Vector2Extension::Clamp(const Vector2& v, const engine::Rect& rect) {
    return Clamp(v, rect.min(), rect.max());
}

Vector2 Vector2Extension::Clamp(const Vector2& v, const Vector2& min, const Vector2& max) {
    return {Mathf::Clamp(v.x, min.x, max.x), Mathf::Clamp(v.y, min.y, max.y)};
}

Vector2 Vector2Extension::PositionOnArc(const Vector2& center, float radius, float angle) {
    return center + RotateBy(Vector2(radius, 0), angle);
}

Vector2 Vector2Extension::RandomPositionOnArc(const Vector2& center, float radius, float startAngle,
                                              float endAngle) {
    return PositionOnArc(center, radius, engine::Random::Range(startAngle, endAngle));
}

Vector2 Vector2Extension::RandomPositionInSector(const Vector2& center, float maxRadius,
                                                 float minRadius, float startAngle,
                                                 float endAngle) {
    const float radius = engine::Random::Range(minRadius, maxRadius);
    // Drawn in its own statement because C++ leaves the evaluation order of function arguments
    // open; two draws inside the call below could swap radius and angle for the same random
    // sequence.
    const float angle = engine::Random::Range(startAngle, endAngle);
    return PositionOnArc(center, radius, angle);
}

namespace {
engine::Handle<engine::Transform> NearestTo(const engine::Vector2& center,
                                            std::span<const engine::Handle<engine::Collider2D>> colliders) {
    // Converting to a 2-vector drops z, so objects at different depths compete on planar distance
    // alone.
    return NearestColliderTransform(colliders, [&](const engine::Vector3& position) {
        return engine::Vector2::Distance(center, engine::Vector2(position));
    });
}
}  // namespace

engine::Handle<engine::Transform> Vector2Extension::GetNearest(const engine::Vector2& center, float radius,
                                                               int layerMask) {
    return NearestTo(center, engine::Physics2D::OverlapCircleAll(center, radius, layerMask));
}

engine::Handle<engine::Transform> Vector2Extension::GetNearestNonAlloc(
    const engine::Vector2& center, float radius, std::span<engine::Handle<engine::Collider2D>> colliders,
    int layerMask) {
    const int count = engine::Physics2D::OverlapCircleNonAlloc(center, radius, colliders, layerMask);
    // Only the leading `count` slots belong to this query; with 3 hits in a buffer of 8, slots 3
    // to 7 may still hold handles from an earlier call and must stay out of the search.
    return NearestTo(center, colliders.first(static_cast<std::size_t>(count)));
}

engine::Handle<engine::Transform> Vector2Extension::GetTopMostHitSprite(const engine::Vector2& position,
                                                                        int layerMask) {
    engine::Handle<engine::Transform> topMost;
    int best = std::numeric_limits<int>::min();
    for (const auto& collider : engine::Physics2D::OverlapPointAll(position, layerMask)) {
        const auto sprite = collider->sceneObject().GetComponent<engine::SpriteRenderer>();
        // The handle is tested before it is dereferenced. The strict comparison keeps the earlier
        // of equal orders: 2, 5, 5 selects the second collider.
        if (sprite && sprite->sortingOrder() > best) {
            best = sprite->sortingOrder();
            topMost = engine::Handle<engine::Transform>::From(&collider->transform());
        }
    }
    return topMost;
}
