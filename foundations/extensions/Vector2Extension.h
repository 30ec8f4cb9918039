#pragma once
// Operations on 2-vectors: conversions, copies with a component replaced, offset or scaled,
// component-wise products, snapping, signed angles, rotation, clamping and points on arcs and
// in sectors, and searches through the 2D physics. Every operation returns a new value. The
// random ones draw from the engine's shared source, and the searches use the 2D physics and the
// scene (main thread), in the order given.

#include <span>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics2d/Collider2D.h"

class Vector2Extension {
public:
    static engine::Vector3 ToV3(const engine::Vector2& v) { return {v.x, v.y, 0}; }
    // (x, 0, y): laid into the horizontal plane.
    static engine::Vector3 XZV3(const engine::Vector2& v) { return {v.x, 0, v.y}; }

    static engine::Vector2 NewX(const engine::Vector2& v, float x) { return {x, v.y}; }
    static engine::Vector2 NewY(const engine::Vector2& v, float y) { return {v.x, y}; }
    static engine::Vector2 OffsetX(const engine::Vector2& v, float x) { return {v.x + x, v.y}; }
    static engine::Vector2 OffsetY(const engine::Vector2& v, float y) { return {v.x, v.y + y}; }
    static engine::Vector2 ScaleX(const engine::Vector2& v, float x) { return {v.x * x, v.y}; }
    static engine::Vector2 ScaleY(const engine::Vector2& v, float y) { return {v.x, v.y * y}; }

    // Component-wise product; GetScaled and Multiple are the same.
    static engine::Vector2 GetScaled(const engine::Vector2& v, const engine::Vector2& u) {
        return {v.x * u.x, v.y * u.y};
    }
    static engine::Vector2 Multiple(const engine::Vector2& v, const engine::Vector2& u) {
        return GetScaled(v, u);
    }
    // Component-wise quotient by float rules (a zero component gives an infinity or NaN).
    static engine::Vector2 Divide(const engine::Vector2& v, const engine::Vector2& u) {
        return {v.x / u.x, v.y / u.y};
    }

    // x approximately equal to y.
    static bool IsUniformScale(const engine::Vector2& v);
    // Interpolation with `time` clamped to [0, 1].
    static engine::Vector2 Lerp(const engine::Vector2& source, const engine::Vector2& target,
                                float time);
    // Each component snapped to a multiple of the matching step, halves to even; a step
    // approximately 0 leaves the component unchanged.
    static engine::Vector2 SnapBy(const engine::Vector2& v, const engine::Vector2& u);

    // AngleTo from (1, 0) to v.
    static float Angle(const engine::Vector2& v);
    // Signed angle in degrees, positive when the turn is counter-clockwise; parallel and
    // opposite vectors take the negative sign (opposite ones give -180).
    static float AngleTo(const engine::Vector2& from, const engine::Vector2& to);
    // v turned by `angle` degrees, length kept.
    static engine::Vector2 RotateBy(const engine::Vector2& v, float angle);

    // x into [min.x, max.x], y into [min.y, max.y]; min is tested first.
    static engine::Vector2 Clamp(const engine::Vector2& v, const engine::Rect& rect);
    static engine::Vector2 Clamp(const engine::Vector2& v, const engine::Vector2& min,
                                 const engine::Vector2& max);

    // center + (radius, 0) turned by `angle` degrees.
    static engine::Vector2 PositionOnArc(const engine::Vector2& center, float radius, float angle);
    // Angle: one float draw in [startAngle, endAngle].
    static engine::Vector2 RandomPositionOnArc(const engine::Vector2& center, float radius,
                                               float startAngle, float endAngle);
    // Radius: a float draw in [minRadius, maxRadius] (first), then the angle (second). The
    // radius is uniform, not the area.
    static engine::Vector2 RandomPositionInSector(const engine::Vector2& center, float maxRadius,
                                                  float minRadius, float startAngle,
                                                  float endAngle);

    // The transform of the 2D collider nearest to `center` in x and y (strictly nearer wins, so
    // the query's first of equally near ones) among those overlapping the circle on the layers
    // of `layerMask`; empty when none does. The buffered form sees only what `colliders` holds.
    static engine::Handle<engine::Transform> GetNearest(const engine::Vector2& center, float radius, int layerMask);
    static engine::Handle<engine::Transform> GetNearestNonAlloc(const engine::Vector2& center, float radius,
                                                                std::span<engine::Handle<engine::Collider2D>> colliders,
                                                                int layerMask);
    // The transform of the 2D collider under `position` whose object's first sprite renderer has
    // the highest sorting order (the first listed of equal ones); colliders without a sprite
    // renderer are passed over; empty when none qualifies.
    static engine::Handle<engine::Transform> GetTopMostHitSprite(const engine::Vector2& position, int layerMask);
};
