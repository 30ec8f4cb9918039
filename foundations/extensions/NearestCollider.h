#pragma once
// The transform of the collider nearest to a point, by a distance that the caller measures
// from the collider's transform position: strictly nearer wins, so of equally near colliders
// the first listed does. Empty when the list holds none. Main thread.

#include <limits>
#include <span>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

template <class Collider, class Distance>
engine::Handle<engine::Transform> NearestColliderTransform(std::span<const engine::Handle<Collider>> colliders,
                                                           Distance distanceTo) {
    engine::Handle<engine::Transform> nearest;
    float best = std::numeric_limits<float>::max();
    for (const auto& collider : colliders) {
        if (!collider) continue;
        const float distance = distanceTo(collider->transform().position());
        if (distance < best) {
            best = distance;
            nearest = engine::Handle<engine::Transform>::From(&collider->transform());
        }
    }
    return nearest;
}
