/*
 * Installs a caster that reduces physics hits to scene object handles and distances, in the order
 * RaycastAll returns them.
 */
#include "presentation/input/PhysicsWorldRayCast.h"

#include <limits>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "presentation/input/WorldRayCast.h"

namespace Ridgefell {

void InstallPhysicsWorldRayCast() {
    SetWorldRayCast([](const engine::Ray& ray, int layerMask, std::size_t maxHits, std::vector<WorldRayHit>& hits) {
        hits.clear();
        for (const engine::RaycastHit& hit : engine::PhysicsWorld::RaycastAll(
                 ray.origin, ray.direction, std::numeric_limits<float>::infinity(), layerMask)) {
            // Tested before the push, so a limit of 0 gives an empty list; hits without a collider
            // do not use up the limit.
            if (hits.size() == maxHits) break;
            if (!hit.collider) continue;
            hits.push_back({engine::Handle<engine::SceneObject>::From(&hit.collider->sceneObject()), hit.distance});
        }
    });
}

}  // namespace Ridgefell
