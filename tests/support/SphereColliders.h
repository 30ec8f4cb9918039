#pragma once
// Spheres standing in for the colliders of the world ray cast (presentation/input/WorldRayCast.h)
// in tests and benchmarks: a ray hits those it passes within their radius, nearest first, or in
// the list's own order when `listOrder` is set.

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "presentation/input/WorldRayCast.h"

namespace testing_support {

struct SphereColliders {
    struct Sphere {
        engine::Handle<engine::SceneObject> object;
        float radius;
    };
    std::vector<Sphere> spheres;
    bool listOrder = false;

    void Cast(const engine::Ray& ray, std::size_t maxHits, std::vector<Ridgefell::WorldRayHit>& hits) const {
        hits.clear();
        for (const auto& sphere : spheres) {
            const engine::Vector3 toCentre = sphere.object->transform().position() - ray.origin;
            const float along = engine::Vector3::Dot(toCentre, ray.direction);
            if (along < 0 || (toCentre - ray.direction * along).sqrMagnitude() > sphere.radius * sphere.radius) continue;
            hits.push_back({sphere.object, along});
        }
        if (!listOrder)
            std::sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.distance < b.distance; });
        if (hits.size() > maxHits) hits.resize(maxHits);
    }

    // Installs these spheres as the world ray cast (until the caster is replaced).
    void Install() {
        Ridgefell::SetWorldRayCast([this](const engine::Ray& ray, int, std::size_t maxHits,
                                          std::vector<Ridgefell::WorldRayHit>& hits) { Cast(ray, maxHits, hits); });
    }
};

}  // namespace testing_support
