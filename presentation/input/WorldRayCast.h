#pragma once
// The world ray cast that the tap dispatcher asks: which colliders' scene objects a ray meets,
// nearest first. One caster is in force; tests and the physics layer set it. Main thread.

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Ray.h"

namespace Ridgefell {

struct WorldRayHit {
    // The scene object of the collider hit.
    engine::Handle<engine::SceneObject> collider;
    float distance = 0.0f;
};

// Fills `hits` (cleared first, its capacity reused) with at most `maxHits` hits of the colliders
// on the layers of `layerMask`.
using WorldRayCast =
    std::function<void(const engine::Ray& ray, int layerMask, std::size_t maxHits, std::vector<WorldRayHit>& hits)>;

// The caster in force; an empty one (the default) hits nothing.
const WorldRayCast& CurrentWorldRayCast();
void SetWorldRayCast(WorldRayCast cast);

}  // namespace Ridgefell
