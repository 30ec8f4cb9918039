/*
 * Turns an explosion into at most one planar AddForce call, fading linearly from full strength at
 * the centre to nothing at the radius.
 */
#include "foundations/extensions/Body2DExtension.h"

#include "platform/engine/Transform.h"

void Body2DExtension::AddExplosionForce(engine::Rigidbody2D& body, float explosionForce,
                                        const engine::Vector3& explosionPosition, float explosionRadius,
                                        engine::ForceMode2D mode) {
    const engine::Vector3 offset = body.transform().position() - explosionPosition;
    const float distance = offset.magnitude();
    const float falloff = 1.0f - distance / explosionRadius;
    // Written as a negated comparison so that NaN, as from 0 / 0 when distance and radius are both
    // zero, also returns here.
    if (!(falloff > 0.0f)) return;
    const engine::Vector3 direction = distance > 0.00001f ? offset / distance : engine::Vector3::zero;
    // At distance 3 of radius 4 the falloff is 0.25, so a force of 100 pushes with 25 when the
    // offset has no z part.
    body.AddForce({direction.x * explosionForce * falloff, direction.y * explosionForce * falloff}, mode);
}
