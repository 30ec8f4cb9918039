#pragma once
// The physics of the loaded scenes, on the Bullet library (float build): the bodies, colliders
// and joints of running components, world gravity, one step of Time::fixedDeltaTime (0.02 s
// unless changed) at FrameStage::Physics, i.e. right after each fixed update, then the contact
// and trigger events of that step (ContactListener.h). Queries first bring the world in line
// with the transforms moved since the last step. Main thread only; the components join and
// leave the world as they run.
//
// Query order: Raycast gives the nearest hit; RaycastAll sorts by distance and OverlapSphere by
// the colliders' creation order (ties of RaycastAll too). Layer masks test the layer of each
// collider's own scene object.

#include <span>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Collider;
class Joint;
class Rigidbody;

enum class QueryTriggerInteraction { Collide, Ignore };

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
};

class PhysicsWorld {
public:
    PhysicsWorld() = delete;

    static constexpr int kAllLayers = -1;

    // Default (0, -9.81, 0).
    static Vector3 gravity();
    static void SetGravity(const Vector3& gravity);

    // The nearest collider hit by the ray within `maxDistance`; false when none.
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                        int layerMask = kAllLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                              int layerMask = kAllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);
    // The colliders that touch or lie inside the sphere.
    static std::vector<Handle<Collider>> OverlapSphere(const Vector3& center, float radius,
                                                       int layerMask = kAllLayers,
                                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // The same into the caller's buffer: the first `results.size()` of them; returns how many
    // were written.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Handle<Collider>> results,
                                     int layerMask = kAllLayers,
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide);

    // One step of `deltaTime` seconds with its events (the frame driver calls it).
    static void Step(float deltaTime);

private:
    friend class Collider;
    friend class Joint;
    friend class Rigidbody;
    struct State;
    static State& state();

    static void AddBody(Rigidbody& body);
    static void RemoveBody(Rigidbody& body);
    static void ReAddBody(Rigidbody& body);
    static void AddCollider(Collider& collider);
    static void RemoveCollider(Collider& collider);
    static void AddJoint(Joint& joint);
    static void RemoveJoint(Joint& joint);
    // The next step or query rebuilds every compound and static object.
    static void ShapesChanged();
    static Handle<Rigidbody> OwnerOf(const Collider& collider);
};

}  // namespace engine
