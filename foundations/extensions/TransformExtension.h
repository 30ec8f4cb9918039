#pragma once
// Operations on a transform's children and on what lies near it: bulk changes to the direct
// children (visited in child order, the count read again before each step), child look-ups,
// nearest and all-nearby searches through the physics overlap queries, ray casts from the
// transform, a pointer hit test, and showing, hiding and blinking the renderers below it.
// The 2D forms work through the 2D physics (platform/physics2d) in the x-y plane, the 3D forms
// through the 3D physics. Stateless; main thread only.
//
// Searches skip colliders on `self`'s own object (those of its children count). A condition
// receives the candidate and `self`; an empty condition accepts every candidate. The generic
// forms work on the first `M` component of each candidate's object: the nearest searches skip
// objects without one, the all-nearby and for-each searches hand an empty handle on. Nearest
// means strictly nearer, so of equally near candidates the one the query listed first wins.
// Nothing here reports errors: a search that finds nothing gives an empty handle, an empty list
// or a count of zero.

#include <functional>
#include <limits>
#include <span>
#include <type_traits>
#include <string_view>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics2d/Collider2D.h"

class TransformExtension {
public:
    // Every layer but layer 2 (the layer that ray casts ignore): the default ray-cast mask.
    static constexpr int kDefaultRaycastLayers = -5;
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    template <class M>
    using Condition = std::function<bool(const engine::Handle<M>&, engine::Transform&)>;
    using TransformCondition = Condition<engine::Transform>;
    using ColliderBuffer = std::span<engine::Handle<engine::Collider>>;
    using Collider2DBuffer = std::span<engine::Handle<engine::Collider2D>>;

    // Destroys each child's object at the end of the frame.
    static void DestroyAllChildren(engine::Transform& self);
    static void SetActiveAllChildren(engine::Transform& self, bool active, bool recursive = false);
    // Sets the layer on each child and, when `recursive`, below it, each child before its own
    // children; `self` keeps its layer. An unknown name is refused by each object with an error.
    static void SetLayerAllChildren(engine::Transform& self, std::string_view layerName, bool recursive = false);
    static void SetLayerAllChildren(engine::Transform& self, int layer, bool recursive = false);

    // Switches the first `M` of each child; a child without one is still descended into.
    template <class M>
    static void SetEnabledComponentsInChildren(engine::Transform& self, bool enabled, bool recursive = false) {
        for (int i = 0; i < self.childCount(); ++i) {
            engine::Transform& child = *self.GetChild(i);
            if (auto component = child.sceneObject().GetComponent<M>()) component->SetEnabled(enabled);
            if (recursive) SetEnabledComponentsInChildren<M>(child, enabled, true);
        }
    }

    // The first `M` of each child of `trans`, or of the descendant at path `name` (which must
    // exist) when a name is given; an empty handle for a child without one.
    template <class M>
    static std::vector<engine::Handle<M>> GetChildren(engine::Transform& trans, std::string_view name = {}) {
        engine::Transform& parent = name.empty() ? trans : *trans.Find(name);
        std::vector<engine::Handle<M>> children;
        children.reserve(static_cast<std::size_t>(parent.childCount()));
        for (int i = 0; i < parent.childCount(); ++i)
            children.push_back(parent.GetChild(i)->sceneObject().template GetComponent<M>());
        return children;
    }

    // The first `M` of the descendant at path `name`; empty when there is none.
    template <class M>
    static engine::Handle<M> Find(engine::Transform& self, std::string_view name) {
        engine::Transform* found = self.Find(name);
        return found ? found->sceneObject().template GetComponent<M>() : engine::Handle<M>{};
    }

    static engine::Handle<engine::Transform> FindChild(engine::Transform& self,
                                                       const std::function<bool(engine::Transform&)>& predicate);
    // The first child's `M` (which may be empty) that the predicate accepts.
    template <class M>
    static engine::Handle<M> FindChild(engine::Transform& self,
                                       const std::function<bool(const engine::Handle<M>&)>& predicate) {
        for (int i = 0; i < self.childCount(); ++i) {
            auto component = self.GetChild(i)->sceneObject().template GetComponent<M>();
            if (predicate(component)) return component;
        }
        return {};
    }
    // By each child's own active flag, not its activity in the hierarchy.
    static engine::Handle<engine::Transform> FindFirstActiveChild(engine::Transform& self);
    static engine::Handle<engine::Transform> FindFirstInactiveChild(engine::Transform& self);
    // The same, testing the object of each child's `M`; a child without one is passed over.
    template <class M>
    static engine::Handle<M> FindFirstActiveChild(engine::Transform& self) {
        return FindChild<M>(self, [](const engine::Handle<M>& m) { return m && m->sceneObject().activeSelf(); });
    }
    template <class M>
    static engine::Handle<M> FindFirstInactiveChild(engine::Transform& self) {
        return FindChild<M>(self, [](const engine::Handle<M>& m) { return m && !m->sceneObject().activeSelf(); });
    }

    // Searches over the 2D colliders that overlap the circle of `radius` around `self`'s x and
    // y; distances use x and y only. The `colliders` forms see no more colliders than the
    // buffer holds.
    static engine::Handle<engine::Transform> FindNearest2D(engine::Transform& self, float radius, int layerMask,
                                                           const TransformCondition& condition = {});
    static engine::Handle<engine::Transform> FindNearest2DNonAlloc(engine::Transform& self, float radius,
                                                                   Collider2DBuffer colliders, int layerMask,
                                                                   const TransformCondition& condition = {});
    static std::vector<engine::Handle<engine::Transform>> FindAllNearby2D(engine::Transform& self, float radius,
                                                                          int layerMask,
                                                                          const TransformCondition& condition = {});
    static std::vector<engine::Handle<engine::Transform>> FindAllNearby2DNonAlloc(
        engine::Transform& self, float radius, Collider2DBuffer colliders, int layerMask,
        const TransformCondition& condition = {});
    static int ForEachAllNearby2D(engine::Transform& self, float radius, Collider2DBuffer colliders, int layerMask,
                                  const std::function<void(engine::Transform&)>& action,
                                  const TransformCondition& condition = {});

    template <class M>
    static engine::Handle<M> FindNearest2D(engine::Transform& self, float radius, int layerMask,
                                           const Condition<M>& condition = {}) {
        return Nearest<M, engine::Collider2D>(self, Overlaps2D(self, radius, layerMask), condition);
    }
    template <class M>
    static engine::Handle<M> FindNearest2DNonAlloc(engine::Transform& self, float radius, Collider2DBuffer colliders,
                                                   int layerMask, const Condition<M>& condition = {}) {
        return Nearest<M, engine::Collider2D>(self, Overlaps2D(self, radius, colliders, layerMask), condition);
    }
    template <class M>
    static std::vector<engine::Handle<M>> FindAllNearby2D(engine::Transform& self, float radius, int layerMask,
                                                          const Condition<M>& condition = {}) {
        return AllNearby<M, engine::Collider2D>(self, Overlaps2D(self, radius, layerMask), condition);
    }
    template <class M>
    static std::vector<engine::Handle<M>> FindAllNearby2DNonAlloc(engine::Transform& self, float radius,
                                                                  Collider2DBuffer colliders, int layerMask,
                                                                  const Condition<M>& condition = {}) {
        return AllNearby<M, engine::Collider2D>(self, Overlaps2D(self, radius, colliders, layerMask), condition);
    }
    template <class M>
    static int ForEachAllNearby2D(engine::Transform& self, float radius, Collider2DBuffer colliders, int layerMask,
                                  const std::function<void(const engine::Handle<M>&)>& action,
                                  const Condition<M>& condition = {}) {
        const auto found = Overlaps2D(self, radius, colliders, layerMask);
        VisitNearby<M, engine::Collider2D>(self, found, condition, action);
        return static_cast<int>(found.size());
    }

    // Searches over the colliders that overlap the sphere of `radius` around `self`; the
    // `colliders` forms see no more colliders than the buffer holds.
    static engine::Handle<engine::Transform> FindNearest3D(engine::Transform& self, float radius, int layerMask,
                                                           const TransformCondition& condition = {});
    static engine::Handle<engine::Transform> FindNearest3DNonAlloc(engine::Transform& self, float radius,
                                                                   ColliderBuffer colliders, int layerMask,
                                                                   const TransformCondition& condition = {});
    static std::vector<engine::Handle<engine::Transform>> FindAllNearby3D(engine::Transform& self, float radius,
                                                                          int layerMask,
                                                                          const TransformCondition& condition = {});
    static std::vector<engine::Handle<engine::Transform>> FindAllNearby3DNonAlloc(
        engine::Transform& self, float radius, ColliderBuffer colliders, int layerMask,
        const TransformCondition& condition = {});
    // Calls `action` on each accepted candidate; returns the overlap count, which includes
    // `self`'s own colliders and the rejected candidates.
    static int ForEachAllNearby3D(engine::Transform& self, float radius, ColliderBuffer colliders, int layerMask,
                                  const std::function<void(engine::Transform&)>& action,
                                  const TransformCondition& condition = {});

    template <class M>
    static engine::Handle<M> FindNearest3D(engine::Transform& self, float radius, int layerMask,
                                           const Condition<M>& condition = {}) {
        return Nearest<M, engine::Collider>(self, Overlaps(self, radius, layerMask), condition);
    }
    template <class M>
    static engine::Handle<M> FindNearest3DNonAlloc(engine::Transform& self, float radius, ColliderBuffer colliders,
                                                   int layerMask, const Condition<M>& condition = {}) {
        return Nearest<M, engine::Collider>(self, Overlaps(self, radius, colliders, layerMask), condition);
    }
    template <class M>
    static std::vector<engine::Handle<M>> FindAllNearby3D(engine::Transform& self, float radius, int layerMask,
                                                          const Condition<M>& condition = {}) {
        return AllNearby<M, engine::Collider>(self, Overlaps(self, radius, layerMask), condition);
    }
    template <class M>
    static std::vector<engine::Handle<M>> FindAllNearby3DNonAlloc(engine::Transform& self, float radius,
                                                                  ColliderBuffer colliders, int layerMask,
                                                                  const Condition<M>& condition = {}) {
        return AllNearby<M, engine::Collider>(self, Overlaps(self, radius, colliders, layerMask), condition);
    }
    template <class M>
    static int ForEachAllNearby3D(engine::Transform& self, float radius, ColliderBuffer colliders, int layerMask,
                                  const std::function<void(const engine::Handle<M>&)>& action,
                                  const Condition<M>& condition = {}) {
        const auto found = Overlaps(self, radius, colliders, layerMask);
        VisitNearby<M, engine::Collider>(self, found, condition, action);
        return static_cast<int>(found.size());
    }

    // The transform hit first by a 2D ray from `self`'s x and y along `direction` (not
    // normalised; the x and y of its right axis when not given): the hit collider's rigid body's
    // transform when it has one, else the collider's.
    static engine::Handle<engine::Transform> RayCast2D(engine::Transform& self, float maxDistance = kUnlimited,
                                                       int layerMask = kDefaultRaycastLayers);
    static engine::Handle<engine::Transform> RayCast2D(engine::Transform& self, const engine::Vector2& direction,
                                                       float maxDistance = kUnlimited,
                                                       int layerMask = kDefaultRaycastLayers);
    template <class M>
    static engine::Handle<M> RayCast2D(engine::Transform& self, float maxDistance = kUnlimited,
                                       int layerMask = kDefaultRaycastLayers) {
        return ComponentOf<M>(RayCast2D(self, maxDistance, layerMask));
    }
    template <class M>
    static engine::Handle<M> RayCast2D(engine::Transform& self, const engine::Vector2& direction,
                                       float maxDistance = kUnlimited, int layerMask = kDefaultRaycastLayers) {
        return ComponentOf<M>(RayCast2D(self, direction, maxDistance, layerMask));
    }

    // The same through the 3D physics along `direction` (its forward axis when not given).
    static engine::Handle<engine::Transform> RayCast3D(engine::Transform& self, float maxDistance = kUnlimited,
                                                       int layerMask = kDefaultRaycastLayers);
    static engine::Handle<engine::Transform> RayCast3D(engine::Transform& self, const engine::Vector3& direction,
                                                       float maxDistance = kUnlimited,
                                                       int layerMask = kDefaultRaycastLayers);
    template <class M>
    static engine::Handle<M> RayCast3D(engine::Transform& self, float maxDistance = kUnlimited,
                                       int layerMask = kDefaultRaycastLayers) {
        return ComponentOf<M>(RayCast3D(self, maxDistance, layerMask));
    }
    template <class M>
    static engine::Handle<M> RayCast3D(engine::Transform& self, const engine::Vector3& direction,
                                       float maxDistance = kUnlimited, int layerMask = kDefaultRaycastLayers) {
        return ComponentOf<M>(RayCast3D(self, direction, maxDistance, layerMask));
    }

    // Whether the ray from the main camera through the pointer (or `screenPosition`, pixels, z
    // ignored) hits a collider on `self`'s own object first. False without a main camera.
    static bool HitTest(engine::Transform& self);
    static bool HitTest(engine::Transform& self, const engine::Vector3& screenPosition);

    // The renderers on `self`'s object and its descendants that are active in the hierarchy:
    // every one switched on, off, or each one's own switch inverted.
    static void Show(engine::Transform& self);
    static void Hide(engine::Transform& self);
    static void Blink(engine::Transform& self);

private:
    // The overlapping colliders, all of them or as many as the buffer holds.
    static std::vector<engine::Handle<engine::Collider>> Overlaps(engine::Transform& self, float radius,
                                                                  int layerMask);
    static std::span<const engine::Handle<engine::Collider>> Overlaps(engine::Transform& self, float radius,
                                                                      ColliderBuffer colliders, int layerMask);
    static std::vector<engine::Handle<engine::Collider2D>> Overlaps2D(engine::Transform& self, float radius,
                                                                      int layerMask);
    static std::span<const engine::Handle<engine::Collider2D>> Overlaps2D(engine::Transform& self, float radius,
                                                                          Collider2DBuffer colliders, int layerMask);

    template <class M>
    static engine::Handle<M> ComponentOf(const engine::Handle<engine::Transform>& transform) {
        return transform ? transform->sceneObject().template GetComponent<M>() : engine::Handle<M>{};
    }
    // The candidate of a collider: its transform, or its object's first `M`.
    template <class M>
    static engine::Handle<M> CandidateOf(engine::Component& collider) {
        if constexpr (std::is_same_v<M, engine::Transform>) return engine::Handle<M>::From(&collider.transform());
        else return collider.sceneObject().template GetComponent<M>();
    }

    static engine::Vector3 PositionOf(const engine::Transform& transform) { return transform.position(); }
    static engine::Vector3 PositionOf(const engine::Component& component) { return component.transform().position(); }
    // Planar (x and y) for the 2D colliders.
    template <class C>
    static float DistanceBetween(const engine::Vector3& a, const engine::Vector3& b) {
        if constexpr (std::is_same_v<C, engine::Collider2D>) return engine::Vector2::Distance(engine::Vector2(a), engine::Vector2(b));
        else return engine::Vector3::Distance(a, b);
    }

    template <class M, class C>
    static engine::Handle<M> Nearest(engine::Transform& self, std::span<const engine::Handle<C>> found,
                                     const Condition<M>& condition) {
        engine::Handle<M> nearest;
        float best = std::numeric_limits<float>::max();
        for (const auto& collider : found) {
            if (!collider || &collider->transform() == &self) continue;
            auto candidate = CandidateOf<M>(*collider);
            if (!candidate || (condition && !condition(candidate, self))) continue;
            const float distance = DistanceBetween<C>(self.position(), PositionOf(*candidate));
            if (distance < best) {
                best = distance;
                nearest = candidate;
            }
        }
        return nearest;
    }

    template <class M, class C>
    static std::vector<engine::Handle<M>> AllNearby(engine::Transform& self, std::span<const engine::Handle<C>> found,
                                                    const Condition<M>& condition) {
        std::vector<engine::Handle<M>> nearby;
        VisitNearby<M, C>(self, found, condition, [&](const engine::Handle<M>& m) { nearby.push_back(m); });
        return nearby;
    }

    // Hands each accepted candidate, in query order, to `visit`.
    template <class M, class C, class Visit>
    static void VisitNearby(engine::Transform& self, std::span<const engine::Handle<C>> found,
                            const Condition<M>& condition, Visit&& visit) {
        for (const auto& collider : found) {
            if (!collider || &collider->transform() == &self) continue;
            const auto candidate = CandidateOf<M>(*collider);
            if (!condition || condition(candidate, self)) visit(candidate);
        }
    }
};
