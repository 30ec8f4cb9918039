/*
 * Walks a transform's children by index and turns physics queries around it into transforms. The
 * searches run an overlap query through `Overlaps` or `Overlaps2D`, then pass the colliders to the
 * header's templates with `Transform` as the candidate type, so filtering and ranking are shared
 * with the component forms. Overloads that take a buffer work in the caller's storage; the others
 * own a vector for the length of the call. Ray casts without a direction supply an axis and
 * forward, and `BodyOrOwnTransform` reduces a hit to one transform.
 */
#include "foundations/extensions/TransformExtension.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Lifetime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "platform/render/Renderer.h"

using engine::Handle;
using engine::Transform;

namespace {
// What a ray reports for a hit collider: its rigid body's transform when it has one.
template <class C>
Handle<Transform> BodyOrOwnTransform(const C& collider) {
    // The body can sit on another object than the collider that was hit, so several colliders of
    // one body all report the same transform.
    if (const auto body = collider.attachedRigidbody()) return Handle<Transform>::From(&body->transform());
    return Handle<Transform>::From(&collider.transform());
}
}  // namespace

void TransformExtension::DestroyAllChildren(Transform& self) {
    // Counting upwards relies on destruction being deferred: the children keep their indices
    // during the loop. With immediate removal of A, B, C, D, index 0 would take A, index 1 would
    // take C, and B and D would remain.
    for (int i = 0; i < self.childCount(); ++i) engine::Destroy(self.GetChild(i)->sceneObject());
}

void TransformExtension::SetActiveAllChildren(Transform& self, bool active, bool recursive) {
    for (int i = 0; i < self.childCount(); ++i) {
        Transform& child = *self.GetChild(i);
        child.sceneObject().SetActive(active);
        // Without `recursive`, deeper objects keep their own flags; `self` is not switched in
        // either case.
        if (recursive) SetActiveAllChildren(child, active, true);
    }
}

void TransformExtension::SetLayerAllChildren(Transform& self, std::string_view layerName, bool recursive) {
    // The name is resolved once, before the walk, so the recursion carries just the number. The
    // result is not checked here.
    SetLayerAllChildren(self, engine::LayerMask::NameToLayer(layerName), recursive);
}

void TransformExtension::SetLayerAllChildren(Transform& self, int layer, bool recursive) {
    for (int i = 0; i < self.childCount(); ++i) {
        Transform& child = *self.GetChild(i);
        child.sceneObject().SetLayer(layer);
        if (recursive) SetLayerAllChildren(child, layer, true);
    }
}

Handle<Transform> TransformExtension::FindChild(Transform& self, const std::function<bool(Transform&)>& predicate) {
    // An empty `predicate` throws `std::bad_function_call` at the first child; with no children it
    // is not called.
    for (int i = 0; i < self.childCount(); ++i)
        if (Transform& child = *self.GetChild(i); predicate(child)) return Handle<Transform>::From(&child);
    return {};
}

Handle<Transform> TransformExtension::FindFirstActiveChild(Transform& self) {
    // A child switched on beneath an inactive parent still matches.
    return FindChild(self, [](Transform& child) { return child.sceneObject().activeSelf(); });
}

Handle<Transform> TransformExtension::FindFirstInactiveChild(Transform& self) {
    return FindChild(self, [](Transform& child) { return !child.sceneObject().activeSelf(); });
}

std::vector<Handle<engine::Collider>> TransformExtension::Overlaps(Transform& self, float radius, int layerMask) {
    return engine::PhysicsWorld::OverlapSphere(self.position(), radius, layerMask);
}

// The result views the caller's buffer, so it holds until that buffer is reused or freed. Three
// overlaps in a buffer of 16 give a span of 3; the other 13 slots are left out, whatever they
// contain.
std::span<const Handle<engine::Collider>> TransformExtension::Overlaps(Transform& self, float radius,
                                                                       ColliderBuffer colliders, int layerMask) {
    const int count = engine::PhysicsWorld::OverlapSphereNonAlloc(self.position(), radius, colliders, layerMask);
    return colliders.first(static_cast<std::size_t>(count));
}

std::vector<Handle<engine::Collider2D>> TransformExtension::Overlaps2D(Transform& self, float radius, int layerMask) {
    // Converting to `Vector2` drops z, so depth plays no part in the query.
    return engine::Physics2D::OverlapCircleAll(engine::Vector2(self.position()), radius, layerMask);
}

std::span<const Handle<engine::Collider2D>> TransformExtension::Overlaps2D(Transform& self, float radius,
                                                                           Collider2DBuffer colliders, int layerMask) {
    const int count =
        engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2(self.position()), radius, colliders, layerMask);
    return colliders.first(static_cast<std::size_t>(count));
}

Handle<Transform> TransformExtension::FindNearest2D(Transform& self, float radius, int layerMask,
                                                    const TransformCondition& condition) {
    // The temporary vector lives until the full expression ends, which keeps the span made from it
    // valid throughout `Nearest`. Naming both template arguments allows that conversion, since
    // deduction would not accept a vector as a span.
    return Nearest<Transform, engine::Collider2D>(self, Overlaps2D(self, radius, layerMask), condition);
}

Handle<Transform> TransformExtension::FindNearest2DNonAlloc(Transform& self, float radius, Collider2DBuffer colliders,
                                                            int layerMask, const TransformCondition& condition) {
    // Nearest holds among the buffered colliders alone: if a buffer of 2 received those at
    // distances 5 and 4 while one at 1 did not fit, the answer is the one at 4.
    return Nearest<Transform, engine::Collider2D>(self, Overlaps2D(self, radius, colliders, layerMask), condition);
}

std::vector<Handle<Transform>> TransformExtension::FindAllNearby2D(Transform& self, float radius, int layerMask,
                                                                   const TransformCondition& condition) {
    // The list follows query order, not distance, and an object with two overlapping colliders
    // appears in it twice.
    return AllNearby<Transform, engine::Collider2D>(self, Overlaps2D(self, radius, layerMask), condition);
}

std::vector<Handle<Transform>> TransformExtension::FindAllNearby2DNonAlloc(Transform& self, float radius,
                                                                           Collider2DBuffer colliders, int layerMask,
                                                                           const TransformCondition& condition) {
    // The returned list is a separate vector, so it stays usable after `colliders` is overwritten
    // by another search.
    return AllNearby<Transform, engine::Collider2D>(self, Overlaps2D(self, radius, colliders, layerMask), condition);
}

int TransformExtension::ForEachAllNearby2D(Transform& self, float radius, Collider2DBuffer colliders, int layerMask,
                                           const std::function<void(Transform&)>& action,
                                           const TransformCondition& condition) {
    // The explicit `<Transform>` selects the template overload, whose action takes a handle; the
    // lambda unwraps it. `action` must not search with the same buffer, because the entries still
    // to be visited would be overwritten.
    return ForEachAllNearby2D<Transform>(
        self, radius, colliders, layerMask, [&](const Handle<Transform>& candidate) { action(*candidate); },
        condition);
}

Handle<Transform> TransformExtension::FindNearest3D(Transform& self, float radius, int layerMask,
                                                    const TransformCondition& condition) {
    // Ranking uses transform positions, not collider surfaces. With radius 2, a box centred 5 away
    // whose near face is 1 away overlaps, yet competes at distance 5. Here z counts: an offset of
    // (3, 0, 4) measures 5, where the 2D form measures 3.
    return Nearest<Transform, engine::Collider>(self, Overlaps(self, radius, layerMask), condition);
}

Handle<Transform> TransformExtension::FindNearest3DNonAlloc(Transform& self, float radius, ColliderBuffer colliders,
                                                            int layerMask, const TransformCondition& condition) {
    return Nearest<Transform, engine::Collider>(self, Overlaps(self, radius, colliders, layerMask), condition);
}

std::vector<Handle<Transform>> TransformExtension::FindAllNearby3D(Transform& self, float radius, int layerMask,
                                                                   const TransformCondition& condition) {
    return AllNearby<Transform, engine::Collider>(self, Overlaps(self, radius, layerMask), condition);
}

std::vector<Handle<Transform>> TransformExtension::FindAllNearby3DNonAlloc(Transform& self, float radius,
                                                                           ColliderBuffer colliders, int layerMask,
                                                                           const TransformCondition& condition) {
    return AllNearby<Transform, engine::Collider>(self, Overlaps(self, radius, colliders, layerMask), condition);
}

int TransformExtension::ForEachAllNearby3D(Transform& self, float radius, ColliderBuffer colliders, int layerMask,
                                           const std::function<void(Transform&)>& action,
                                           const TransformCondition& condition) {
    // With 5 overlaps, one of them on `self` and two rejected by `condition`, `action` runs twice
    // and 5 is returned.
    return ForEachAllNearby3D<Transform>(
        self, radius, colliders, layerMask, [&](const Handle<Transform>& candidate) { action(*candidate); },
        condition);
}

Handle<Transform> TransformExtension::RayCast2D(Transform& self, float maxDistance, int layerMask) {
    // Dropping z can shorten the axis: a transform turned 60 degrees about y passes a direction of
    // length 0.5.
    return RayCast2D(self, engine::Vector2(self.right()), maxDistance, layerMask);
}

Handle<Transform> TransformExtension::RayCast2D(Transform& self, const engine::Vector2& direction, float maxDistance,
                                                int layerMask) {
    engine::RaycastHit2D hit;
    // A miss and a hit without a collider both end here, which keeps the dereference below valid.
    // Unlike the searches, nothing here filters out colliders on `self`.
    if (!engine::Physics2D::Raycast(engine::Vector2(self.position()), direction, hit, maxDistance, layerMask) ||
        !hit.collider)
        return {};
    return BodyOrOwnTransform(*hit.collider);
}

Handle<Transform> TransformExtension::RayCast3D(Transform& self, float maxDistance, int layerMask) {
    return RayCast3D(self, self.forward(), maxDistance, layerMask);
}

Handle<Transform> TransformExtension::RayCast3D(Transform& self, const engine::Vector3& direction, float maxDistance,
                                                int layerMask) {
    engine::RaycastHit hit;
    if (!engine::PhysicsWorld::Raycast(self.position(), direction, hit, maxDistance, layerMask) || !hit.collider)
        return {};
    return BodyOrOwnTransform(*hit.collider);
}

bool TransformExtension::HitTest(Transform& self) { return HitTest(self, engine::Input::mousePosition()); }

bool TransformExtension::HitTest(Transform& self, const engine::Vector3& screenPosition) {
    const auto camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    engine::RaycastHit hit;
    // The mask -5 has every bit set except bit 2 (value 4), so objects on layer 2 neither count as
    // hit nor block the ray. The comparison is by object identity, without the step up to a rigid
    // body that the ray casts make: a collider on a child, if hit first, gives false.
    return engine::PhysicsWorld::Raycast(ray.origin, ray.direction, hit, kUnlimited, kDefaultRaycastLayers) &&
           hit.collider && &hit.collider->sceneObject() == &self.sceneObject();
}

void TransformExtension::Show(Transform& self) {
    for (const auto& renderer : self.sceneObject().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(true);
}

void TransformExtension::Hide(Transform& self) {
    // Renderers under inactive objects are not collected, so they keep their switch and can be
    // visible when their object is activated later.
    for (const auto& renderer : self.sceneObject().GetComponentsInChildren<engine::Renderer>()) renderer->SetEnabled(false);
}

// Each renderer flips separately, so a mixed set stays mixed, with on and off exchanged. A second
// call restores the first state if the set and its switches have not changed in between.
void TransformExtension::Blink(Transform& self) {
    for (const auto& renderer : self.sceneObject().GetComponentsInChildren<engine::Renderer>())
        renderer->SetEnabled(!renderer->enabled());
}
