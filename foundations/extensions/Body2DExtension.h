#pragma once
// An explosion push for 2D rigid bodies. Stateless; main thread only.

#include "platform/engine/math/Vector3.h"
#include "platform/physics2d/Rigidbody2D.h"

class Body2DExtension {
public:
    Body2DExtension() = delete;

    // Pushes `body` away from `explosionPosition` with `explosionForce` scaled by the falloff
    // 1 − distance / `explosionRadius` (distance in three dimensions). Nothing happens on or
    // beyond the radius, or when the falloff is not a number. The direction is the 3D offset
    // divided by the distance (zero within 0.00001), of which x and y are used, so a body off
    // the explosion's z is pushed less.
    static void AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                  const engine::Vector3& explosionPosition, float explosionRadius,
                                  engine::ForceMode2D mode = engine::ForceMode2D::Force);
};
