/*
 * Mirrors the running bodies, colliders and joints into a Bullet world, steps it and carries the
 * results back to transforms and listeners. The add calls only record a change and set a flag;
 * Rebuild later turns the lists into compounds, collision objects and constraints. A step runs
 * Rebuild, SyncTransforms, the simulation, WriteBack and GatherContacts in that order, while a
 * query runs the first two and refreshes the bounding boxes before it asks Bullet. They all share
 * one State, and Bullet's user pointers lead from a collision object to its Entry and so to the
 * colliders.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/FrameStages.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactListener.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/detail/BulletMath.h"

namespace engine {

namespace {

using detail::FromBullet;
using detail::ToBullet;

// Broad-phase groups: dynamic bodies meet everything; static colliders meet dynamic bodies;
// kinematic bodies meet dynamic bodies and triggers; triggers meet dynamic and kinematic bodies.
constexpr int kDynamicGroup = 1, kStaticGroup = 2, kKinematicGroup = 4, kTriggerGroup = 32;
// Bullet tests a pair only when each side's group is in the other's mask, so a meeting has to
// appear in two masks. The trigger mask is 1 | 4 = 5, and the dynamic and kinematic masks hold 32
// in return; the static mask does not, so static colliders and triggers never meet.
constexpr int kDynamicMask = kDynamicGroup | kStaticGroup | kKinematicGroup | kTriggerGroup;
constexpr int kStaticMask = kDynamicGroup;
constexpr int kKinematicMask = kDynamicGroup | kTriggerGroup;
constexpr int kTriggerMask = kDynamicGroup | kKinematicGroup;
// Limits a ray's length, so that an infinite maxDistance still gives a finite end point and finite
// hit distances.
constexpr float kFarthestRay = 100000.0f;

// One library collision object: a body's compound, or the one-part compound of a static
// collider or a trigger. Compound child i is colliders[i].
struct Entry {
    // Null in the entry of a static collider or trigger; a body's entry leaves `solo` null
    // instead.
    Rigidbody* body = nullptr;
    std::vector<Handle<Collider>> colliders;
    // Compared by address and not dereferenced, since a collider listed here may be gone by the
    // next rebuild.
    std::vector<Collider*> owners;  // the same colliders, for comparing rebuilds
    // Bullet's compound holds only raw pointers to its children. Declared before `compound`, these
    // references are released after it.
    std::vector<std::shared_ptr<btCollisionShape>> shapes;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btCollisionObject> solo;  // static colliders and triggers
    Vector3 writtenPosition;                  // bodies: the pose last written to the transform
    Quaternion writtenRotation;

    // An index outside the list, such as the -1 Bullet uses for a shape without parts, falls back
    // to the first collider. A body without colliders gives null.
    Collider* ColliderAt(int child) const {
        if (child < 0 || static_cast<std::size_t>(child) >= colliders.size()) child = 0;
        return colliders.empty() ? nullptr : colliders[static_cast<std::size_t>(child)].get();
    }
};

// Layer 3 gives the bit 1 << 3 = 8, so mask 9 (bits 0 and 3) accepts it and mask 7 does not. The
// layer must lie in 0 to 31 for the shift to be defined.
bool InMask(const Collider& collider, int layerMask) {
    return (layerMask & (1 << collider.sceneObject().layer())) != 0;
}

bool Accepts(const Collider& collider, int layerMask, QueryTriggerInteraction triggers) {
    return collider.isActiveAndEnabled() && InMask(collider, layerMask) &&
           !(collider.isTrigger() && triggers == QueryTriggerInteraction::Ignore);
}

// The smaller ID fills the low half and the larger the high half, so the key does not depend on
// the order in which Bullet reports the pair: IDs 7 and 12 give (12 << 32) | 7 either way.
std::uint64_t PairKey(const Collider& a, const Collider& b) {
    const auto low = static_cast<std::uint32_t>(std::min(a.GetInstanceID(), b.GetInstanceID()));
    const auto high = static_cast<std::uint32_t>(std::max(a.GetInstanceID(), b.GetInstanceID()));
    return (static_cast<std::uint64_t>(high) << 32) | low;
}

struct Contact {
    enum class Kind { CollisionStart, TriggerEnter, TriggerStay };
    Handle<Collider> a, b;
    Vector3 point;
    Kind kind = Kind::CollisionStart;
};

// Calls `call` on every running listener of the collider's object and, when different, of its
// body's object.
template <class Call>
void Notify(Collider& collider, Rigidbody* body, Call call) {
    const auto notifyObject = [&](SceneObject& object) {
        for (auto& component : object.GetComponents<Component>()) {
            // Tested inside the loop because a listener called earlier may have destroyed or
            // disabled this component.
            if (!component || !component->isActiveAndEnabled()) continue;
            // ContactListener is not a Component, so the cast goes across through the object's
            // dynamic type and gives null for a component that does not listen.
            if (auto* listener = dynamic_cast<ContactListener*>(component.get())) call(*listener);
        }
    };
    SceneObject& own = collider.sceneObject();
    notifyObject(own);
    if (body && &body->sceneObject() != &own && !body->IsDestroyed()) notifyObject(body->sceneObject());
}

}  // namespace

// The member order matters: the Bullet world keeps pointers to the configuration, dispatcher,
// broad phase and solver, so they are built before it and destroyed after it.
struct PhysicsWorld::State {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    Vector3 gravity{0.0f, -9.81f, 0.0f};

    std::vector<Rigidbody*> bodies;     // running bodies, parents before children after a rebuild
    std::vector<Collider*> colliders;   // running colliders, in the order they started
    std::vector<Joint*> joints;         // running joints
    // Bullet's user pointers aim at the values of this map and the next one. An unordered_map
    // keeps its elements in place through a rehash, so inserting does not break them; erasing an
    // entry does.
    std::unordered_map<const Rigidbody*, Entry> bodyEntries;   // bodies in the library world
    std::unordered_map<const Collider*, Entry> soloEntries;    // static colliders and triggers
    std::unordered_map<std::uint64_t, Contact> touching;       // pairs touching after the last step
    // Set when a body, collider or joint comes or goes. Rebuild then compares owner lists and
    // replaces only what differs.
    bool dirty = false;
    // Forces all entries to be rebuilt, because a changed shape leaves the owner lists equal and
    // would go unnoticed.
    bool shapesDirty = false;
    // The hierarchy version at the last rebuild. A new parent can give a collider another body
    // without setting either flag.
    std::uint64_t seenHierarchy = 0;
    bool stageSet = false;

    State() { world.setGravity(ToBullet(gravity)); }

    void EnsureStage() {
        if (stageSet) return;
        stageSet = true;
        FrameStages::Set(FrameStage::Physics, &PhysicsWorld::Step);
    }

    // Climbs from the collider's own object to the root and takes the first running body. A
    // disabled body is passed over, so its colliders go to a body further up or become static.
    Rigidbody* OwnerOf(const Collider& collider) const {
        if (collider.isTrigger()) return nullptr;
        for (const Transform* at = &collider.transform(); at; at = at->parent()) {
            for (auto& body : at->sceneObject().GetComponents<Rigidbody>())
                if (body->isActiveAndEnabled()) return body.get();
        }
        return nullptr;
    }

    void Rebuild();
    void RebuildBody(Rigidbody& body, std::vector<Collider*> owned);
    void RebuildSolo(Collider& collider);
    void BuildJoint(Joint& joint);
    void DropJointsOf(const btRigidBody& body);
    void SyncTransforms();
    void WriteBack(float deltaTime);
    std::vector<Contact> GatherContacts();
};

PhysicsWorld::State& PhysicsWorld::state() {
    // Never destroyed: components of scenes still loaded at exit leave it in their destructors.
    static State& state = *new State;
    return state;
}

// Returns at once when no flag is set and the hierarchy is unchanged, which lets each step and
// query call it first. Otherwise it groups the colliders by owner, renews the bodies and solo
// objects that differ, and then builds the joints.
void PhysicsWorld::State::Rebuild() {
    if (!dirty && !shapesDirty && seenHierarchy == Transform::hierarchyVersion()) return;
    std::unordered_map<Rigidbody*, std::vector<Collider*>> owned;
    std::vector<Collider*> solo;
    for (Collider* collider : colliders) {
        if (Rigidbody* body = OwnerOf(*collider)) owned[body].push_back(collider);
        else solo.push_back(collider);
    }
    for (Rigidbody* body : bodies) {
        // The lookup creates an empty list for a body without colliders, so such a body still gets
        // an entry and is simulated.
        auto& parts = owned[body];
        const auto found = bodyEntries.find(body);
        // Both lists follow the order of `colliders`, so a body whose parts are unchanged compares
        // equal and keeps its compound.
        if (shapesDirty || found == bodyEntries.end() || found->second.owners != parts) RebuildBody(*body, parts);
    }
    const std::unordered_set<const Collider*> soloSet(solo.begin(), solo.end());
    for (auto it = soloEntries.begin(); it != soloEntries.end();) {
        if (shapesDirty || !soloSet.contains(it->first)) {
            // The entry owns the collision object, so the world must let go of it before the erase
            // destroys it.
            world.removeCollisionObject(it->second.solo.get());
            it = soloEntries.erase(it);
        } else {
            ++it;
        }
    }
    for (Collider* collider : solo)
        if (!soloEntries.contains(collider)) RebuildSolo(*collider);
    // Joints come after the bodies because BuildJoint needs the entries of both. A joint that
    // cannot be built yet stays listed without a constraint and is tried again in a later rebuild.
    for (Joint* joint : joints)
        if (!joint->constraint_) BuildJoint(*joint);
    // Parents write their poses before their children.
    const auto depth = [](const Rigidbody* body) {
        int levels = 0;
        for (const Transform* at = body->transform().parent(); at; at = at->parent()) ++levels;
        return levels;
    };
    // If a child came first in WriteBack, writing its parent afterwards would drag it off the pose
    // just written.
    std::stable_sort(bodies.begin(), bodies.end(),
                     [&](const Rigidbody* a, const Rigidbody* b) { return depth(a) < depth(b); });
    dirty = shapesDirty = false;
    seenHierarchy = Transform::hierarchyVersion();
}

namespace {
// The compound of `parts` in the frame of `frame`.
void BuildCompound(Entry& entry, const btTransform& frame, const std::vector<Collider*>& parts) {
    entry.compound = std::make_unique<btCompoundShape>();
    entry.colliders.clear();
    entry.shapes.clear();
    entry.owners = parts;
    const btTransform toLocal = frame.inverse();
    for (Collider* part : parts) {
        auto shape = part->CreateShape();
        // The part's world pose, shifted by its centre offset, is brought into the given frame.
        // With an unrotated frame at (0, 1, 0) and a part at (2, 1, 0) with centre (0, 0.5, 0),
        // the shape lies at (2, 1.5, 0) in the world and at (2, 0.5, 0) in the compound.
        btTransform pose = detail::WorldPose(part->transform());
        pose.setOrigin(pose * ToBullet(part->center()));
        entry.compound->addChildShape(toLocal * pose, shape.get());
        entry.colliders.push_back(Handle<Collider>::From(part));
        entry.shapes.push_back(std::move(shape));
    }
}
}  // namespace

// Swaps the compound but keeps the same btRigidBody, so constraints that refer to it stay valid. A
// body already in the world is taken out first and added again at the end, which makes Bullet
// compute its broad-phase data from the new shape.
void PhysicsWorld::State::RebuildBody(Rigidbody& body, std::vector<Collider*> owned) {
    btRigidBody& library = *body.body_;
    const auto found = bodyEntries.find(&body);
    if (found != bodyEntries.end()) world.removeRigidBody(&library);
    // The old compound lives until the body holds the new one.
    Entry fresh;
    fresh.body = &body;
    const btTransform frame = detail::WorldPose(body.transform());
    BuildCompound(fresh, frame, owned);
    library.setCollisionShape(fresh.compound.get());
    // World, interpolation and motion-state poses are set together, so that Bullet does not see a
    // difference between them as movement.
    library.setWorldTransform(frame);
    library.setInterpolationWorldTransform(frame);
    library.getMotionState()->setWorldTransform(frame);
    // Recording the pose keeps the next SyncTransforms from taking it for a move made by game
    // code.
    fresh.writtenPosition = body.transform().position();
    fresh.writtenRotation = body.transform().rotation();
    Entry& entry = bodyEntries[&body];
    entry = std::move(fresh);
    // Must point at the entry in the map, not at `fresh`, which ends with this call.
    library.setUserPointer(&entry);
    // Bullet reads a body's static and kinematic flags while adding it, so the mode is applied
    // beforehand.
    body.ApplyMode();
    world.addRigidBody(&library, body.isKinematic() ? kKinematicGroup : kDynamicGroup,
                       body.isKinematic() ? kKinematicMask : kDynamicMask);
}

// Expects that the collider has no entry: Rebuild erases outdated ones first and calls this only
// for colliders missing from the map.
void PhysicsWorld::State::RebuildSolo(Collider& collider) {
    Entry& entry = soloEntries[&collider];
    const btTransform frame = detail::WorldPose(collider.transform());
    BuildCompound(entry, frame, {&collider});
    entry.solo = std::make_unique<btCollisionObject>();
    entry.solo->setCollisionShape(entry.compound.get());
    entry.solo->setWorldTransform(frame);
    entry.solo->setUserPointer(&entry);
    if (collider.isTrigger()) {
        // With this flag Bullet reports the overlap but does not push. Bullet skips a pair when
        // neither object is active, so the trigger is kept awake to go on reporting a body that
        // sleeps inside it.
        entry.solo->setCollisionFlags(entry.solo->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        entry.solo->setActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(entry.solo.get(), kTriggerGroup, kTriggerMask);
    } else {
        entry.solo->setCollisionFlags(entry.solo->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(entry.solo.get(), kStaticGroup, kStaticMask);
    }
}

void PhysicsWorld::State::BuildJoint(Joint& joint) {
    auto own = joint.sceneObject().GetComponent<Rigidbody>();
    if (!own || !bodyEntries.contains(own.get())) return;
    Rigidbody* connected = joint.connectedBody_.get();
    // A connected body that is set but has no entry makes the joint wait; it is not taken as a
    // joint without a connected body.
    if (joint.connectedBody_ && (!connected || !bodyEntries.contains(connected))) return;
    const Transform& ownTransform = own->transform();
    const btTransform ownPose = detail::WorldPose(ownTransform);
    const btTransform connectedPose = connected ? detail::WorldPose(connected->transform()) : btTransform::getIdentity();
    const btVector3 anchorWorld = ownPose * ToBullet(joint.anchor_);
    // Without rotations, an own body at (0, 2, 0) with anchor (0, -1, 0) puts the anchor at (0, 1,
    // 0) in the world; for a connected body at (0, 0.5, 0) the connected anchor becomes (0, 0.5,
    // 0). The result overwrites the stored value.
    if (joint.autoConfigure_) joint.connectedAnchor_ = FromBullet(connectedPose.inverse() * anchorWorld);
    // Frame A at the anchor in the own body's axes; frame B the same world frame seen from the
    // connected body, so that the build pose is the rest pose.
    btTransform frameA(btQuaternion::getIdentity(), ToBullet(joint.anchor_));
    btTransform frameB(connectedPose.getRotation().inverse() * ownPose.getRotation(), ToBullet(joint.connectedAnchor_));
    std::unique_ptr<btConeTwistConstraint> constraint =
        connected ? std::make_unique<btConeTwistConstraint>(*own->body_, *connected->body_, frameA, frameB)
                  : std::make_unique<btConeTwistConstraint>(*own->body_, frameA);
    // Bullet wants radians: the default 45 and 30 degrees become about 0.785 and 0.524. Equal
    // swing spans give a round cone, and the twist is about frame A's x axis, which is the own
    // body's x axis here.
    const float swing = joint.swingLimit_ * SIMD_RADS_PER_DEG;
    constraint->setLimit(swing, swing, joint.twistLimit_ * SIMD_RADS_PER_DEG);
    // The second argument turns off collisions between the bodies the joint links.
    world.addConstraint(constraint.get(), true);
    joint.constraint_ = std::move(constraint);
}

// Has to run before the body goes away, because a constraint refers to its bodies directly. The
// joints stay listed, and the dirty flag lets the next rebuild try them again.
void PhysicsWorld::State::DropJointsOf(const btRigidBody& body) {
    for (Joint* joint : joints) {
        if (!joint->constraint_) continue;
        if (&joint->constraint_->getRigidBodyA() != &body && &joint->constraint_->getRigidBodyB() != &body) continue;
        world.removeConstraint(joint->constraint_.get());
        joint->constraint_.reset();
        dirty = true;
    }
}

// Carries transform changes into Bullet. Kinematic bodies and solo objects follow their transform
// on each call; a dynamic body does so only when its transform has left the pose last written,
// since otherwise the simulation leads.
void PhysicsWorld::State::SyncTransforms() {
    for (Rigidbody* body : bodies) {
        auto found = bodyEntries.find(body);
        if (found == bodyEntries.end()) continue;
        Entry& entry = found->second;
        btRigidBody& library = *body->body_;
        const Transform& transform = body->transform();
        const btTransform pose = detail::WorldPose(transform);
        if (body->isKinematic()) {
            // The interpolation pose is left at its old value: Bullet derives a kinematic body's
            // velocity from the difference, which is how its motion reaches the bodies it touches.
            library.getMotionState()->setWorldTransform(pose);
            library.setWorldTransform(pose);
            continue;
        }
        const Vector3 position = transform.position();
        const Quaternion rotation = transform.rotation();
        // The squared limit 1e-8 stands for a distance of 0.0001. A shift of 0.001 gives 1e-6 and
        // counts as a move; one of 0.00005 gives 2.5e-9 and is taken as rounding.
        const bool moved = (position - entry.writtenPosition).sqrMagnitude() > 1e-8f ||
                           Quaternion::Angle(rotation, entry.writtenRotation) > 1e-3f;
        if (!moved) continue;
        library.setWorldTransform(pose);
        library.setInterpolationWorldTransform(pose);
        library.getMotionState()->setWorldTransform(pose);
        entry.writtenPosition = position;
        entry.writtenRotation = rotation;
    }
    for (auto& [collider, entry] : soloEntries) entry.solo->setWorldTransform(detail::WorldPose(collider->transform()));
}

void PhysicsWorld::State::WriteBack(float deltaTime) {
    for (Rigidbody* body : bodies) {
        auto found = bodyEntries.find(body);
        // A kinematic body is led by its transform, so there is nothing to copy back.
        if (found == bodyEntries.end() || body->isKinematic()) continue;
        btRigidBody& library = *body->body_;
        if (!library.isActive()) continue;
        // Drag scales the velocity that the next step starts with. With a step of 0.02 a drag of 2
        // keeps 0.96 of it; a drag of 60 would give -0.2, and the clamp to 0 stops the body
        // instead of reversing it.
        if (body->drag() > 0.0f)
            library.setLinearVelocity(library.getLinearVelocity() * std::max(0.0f, 1.0f - deltaTime * body->drag()));
        const btTransform& pose = library.getWorldTransform();
        Transform& transform = body->transform();
        transform.SetPosition(FromBullet(pose.getOrigin()));
        transform.SetRotation(FromBullet(pose.getRotation()));
        // Read back from the transform rather than taken from Bullet, so that rounding on the way
        // through the parents does not look like a move in the next SyncTransforms.
        found->second.writtenPosition = transform.position();
        found->second.writtenRotation = transform.rotation();
    }
}

// Reduces Bullet's manifolds to one contact per collider pair and compares them with the pairs of
// the step before. A pair that parts drops out of `touching`, so meeting again counts as a new
// start.
std::vector<Contact> PhysicsWorld::State::GatherContacts() {
    std::unordered_map<std::uint64_t, Contact> now;
    const int manifolds = dispatcher.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const auto* first = static_cast<const Entry*>(manifold->getBody0()->getUserPointer());
        const auto* second = static_cast<const Entry*>(manifold->getBody1()->getUserPointer());
        if (!first || !second) continue;
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            // Bullet keeps points for shapes that are still slightly apart; a positive distance is
            // such a gap, not a touch.
            if (point.getDistance() > 0.0f) continue;
            Collider* a = first->ColliderAt(point.m_index0);
            Collider* b = second->ColliderAt(point.m_index1);
            if (!a || !b || (a->isTrigger() && b->isTrigger())) continue;
            const bool trigger = a->isTrigger() || b->isTrigger();
            // Only the first touching point of a pair is kept, however many points or manifolds it
            // has. The point lies on the surface of the first collider.
            now.try_emplace(PairKey(*a, *b), Contact{Handle<Collider>::From(a), Handle<Collider>::From(b),
                                                     FromBullet(point.getPositionWorldOnA()),
                                                     trigger ? Contact::Kind::TriggerEnter : Contact::Kind::CollisionStart});
        }
    }
    std::vector<Contact> events;
    for (auto& [key, contact] : now) {
        // A trigger hears every step of the overlap; a collision only its start.
        if (!touching.contains(key)) events.push_back(contact);
        else if (contact.kind == Contact::Kind::TriggerEnter) events.push_back({contact.a, contact.b, contact.point, Contact::Kind::TriggerStay});
    }
    touching = std::move(now);
    // A defined order: by the pair's colliders.
    std::sort(events.begin(), events.end(), [](const Contact& x, const Contact& y) {
        return PairKey(*x.a, *x.b) < PairKey(*y.a, *y.b);
    });
    return events;
}

Vector3 PhysicsWorld::gravity() { return state().gravity; }

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    State& world = state();
    world.gravity = gravity;
    world.world.setGravity(ToBullet(gravity));
    // Bullet's setGravity passes over sleeping bodies, so ApplyMode is run on the running bodies
    // as well.
    for (Rigidbody* body : world.bodies) body->ApplyMode();
}

void PhysicsWorld::Step(float deltaTime) {
    // A zero or negative time changes nothing and raises no events; `touching` stays as it was.
    if (deltaTime <= 0.0f) return;
    State& world = state();
    world.Rebuild();
    world.SyncTransforms();
    // With zero substeps Bullet takes a single step of exactly deltaTime instead of splitting the
    // time into fixed steps.
    world.world.stepSimulation(deltaTime, 0, deltaTime);
    world.WriteBack(deltaTime);
    // Events go out after WriteBack, so listeners see the new poses. The list is complete and
    // `touching` already updated before the first listener runs.
    for (const Contact& contact : world.GatherContacts()) {
        Collider* a = contact.a.get();
        Collider* b = contact.b.get();
        if (!a || !b) continue;
        const auto notifyPair = [&](Collider& self, Collider& other) {
            // Looked up at delivery, because an earlier listener may have disabled the body or
            // moved the collider to another parent.
            Rigidbody* body = world.OwnerOf(self);
            switch (contact.kind) {
                case Contact::Kind::CollisionStart: {
                    const Collision collision{Handle<Collider>::From(&other), contact.point};
                    Notify(self, body, [&](ContactListener& listener) { listener.OnCollisionEnter(collision); });
                    break;
                }
                case Contact::Kind::TriggerEnter:
                    Notify(self, body, [&](ContactListener& listener) { listener.OnTriggerEnter(other); });
                    break;
                case Contact::Kind::TriggerStay:
                    Notify(self, body, [&](ContactListener& listener) { listener.OnTriggerStay(other); });
                    break;
            }
        };
        notifyPair(*a, *b);
        // Listeners on the first side may have destroyed either collider, so both handles are
        // resolved again before the second side is told.
        if ((a = contact.a.get()) && (b = contact.b.get())) notifyPair(*b, *a);
    }
}

namespace {

// Collects the accepted hits along a ray, not just the nearest. The points stay at zero here;
// RaycastAll fills them in from the distances.
class RayHits final : public btCollisionWorld::RayResultCallback {
public:
    RayHits(int layerMask, QueryTriggerInteraction triggers, float length)
        : layerMask_(layerMask), triggers_(triggers), length_(length) {}

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const auto* entry = static_cast<const Entry*>(result.m_collisionObject->getUserPointer());
        // For a compound Bullet passes the child index in m_triangleIndex, which picks the
        // collider within the entry.
        const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : 0;
        Collider* collider = entry ? entry->ColliderAt(child) : nullptr;
        if (!collider || !Accepts(*collider, layerMask_, triggers_)) return m_closestHitFraction;
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        m_collisionObject = result.m_collisionObject;
        // The hit fraction runs from 0 to 1 along the ray: 0.25 of a length of 40 is a distance of
        // 10.
        hits.push_back({Handle<Collider>::From(collider), Vector3::zero, FromBullet(normal.normalized()),
                        result.m_hitFraction * length_});
        // The unchanged fraction keeps the ray at full length, so hits behind this one are still
        // reported. Returning the hit's own fraction would cut the ray there.
        return m_closestHitFraction;
    }

    std::vector<RaycastHit> hits;

private:
    int layerMask_;
    QueryTriggerInteraction triggers_;
    float length_;
};

// Gathers the colliders that touch a probe object. Bullet may report several points for one
// collider, and the set keeps it once.
class SphereOverlaps final : public btCollisionWorld::ContactResultCallback {
public:
    SphereOverlaps(const btCollisionObject& probe, int layerMask, QueryTriggerInteraction triggers)
        : probe_(probe), layerMask_(layerMask), triggers_(triggers) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        if (point.getDistance() > 0.0f) return 0;
        // Bullet may pass the probe as either object, so the other side and its child index are
        // chosen to match.
        const bool probeFirst = first->getCollisionObject() == &probe_;
        const btCollisionObject* other = probeFirst ? second->getCollisionObject() : first->getCollisionObject();
        const auto* entry = static_cast<const Entry*>(other->getUserPointer());
        Collider* collider = entry ? entry->ColliderAt(probeFirst ? secondIndex : firstIndex) : nullptr;
        if (collider && Accepts(*collider, layerMask_, triggers_)) found.insert(collider);
        return 0;
    }

    std::set<Collider*> found;

private:
    const btCollisionObject& probe_;
    int layerMask_;
    QueryTriggerInteraction triggers_;
};

}  // namespace

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                                 int layerMask, QueryTriggerInteraction triggers) {
    State& world = state();
    const Vector3 unit = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused along with zero and
    // negative ones.
    if (unit.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return {};
    const float length = std::min(maxDistance, kFarthestRay);
    world.Rebuild();
    world.SyncTransforms();
    // Setting a pose does not refresh the bounding boxes that Bullet searches; without this an
    // object moved since the last step could be missed.
    world.world.updateAabbs();
    RayHits callback(layerMask, triggers, length);
    // The callback keeps Bullet's default filter group 1, which equals kDynamicGroup and is in all
    // four masks, so no kind of object is left out at this stage.
    world.world.rayTest(ToBullet(origin), ToBullet(origin + unit * length), callback);
    for (RaycastHit& hit : callback.hits) hit.point = origin + unit * hit.distance;
    // Equal distances are ordered by instance ID, so the result does not depend on the order
    // Bullet visits objects in.
    std::stable_sort(callback.hits.begin(), callback.hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        return a.collider->GetInstanceID() < b.collider->GetInstanceID();
    });
    return std::move(callback.hits);
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                           int layerMask, QueryTriggerInteraction triggers) {
    // The hits come sorted, so the front one is the nearest. Without a hit, `hit` keeps its old
    // contents.
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, triggers);
    if (hits.empty()) return false;
    hit = std::move(hits.front());
    return true;
}

std::vector<Handle<Collider>> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int layerMask,
                                                          QueryTriggerInteraction triggers) {
    State& world = state();
    world.Rebuild();
    world.SyncTransforms();
    world.world.updateAabbs();
    // A negative radius counts as zero.
    btSphereShape sphere(std::max(radius, 0.0f));
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    SphereOverlaps callback(probe, layerMask, triggers);
    world.world.contactTest(&probe, callback);
    std::vector<Collider*> ordered(callback.found.begin(), callback.found.end());
    // The set is ordered by address, which can differ between runs; instance IDs give a defined
    // order.
    std::sort(ordered.begin(), ordered.end(),
              [](const Collider* a, const Collider* b) { return a->GetInstanceID() < b->GetInstanceID(); });
    std::vector<Handle<Collider>> found;
    for (Collider* collider : ordered) found.push_back(Handle<Collider>::From(collider));
    return found;
}

int PhysicsWorld::OverlapSphereNonAlloc(const Vector3& center, float radius, std::span<Handle<Collider>> results,
                                        int layerMask, QueryTriggerInteraction triggers) {
    const auto found = OverlapSphere(center, radius, layerMask, triggers);
    // With five overlaps and room for three, the first three by instance ID are written and 3 is
    // returned. Slots past the count are not touched, and the full list is still built internally.
    const std::size_t count = std::min(found.size(), results.size());
    std::copy_n(found.begin(), count, results.begin());
    return static_cast<int>(count);
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    State& world = state();
    world.EnsureStage();
    world.bodies.push_back(&body);
    world.dirty = true;
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    State& world = state();
    std::erase(world.bodies, &body);
    const auto found = world.bodyEntries.find(&body);
    // A body that stops before any rebuild has no entry and was not added to the Bullet world.
    if (found == world.bodyEntries.end()) return;
    // Constraints go first because they refer to the body. The body then drops its pointers to the
    // entry and the compound before erasing the entry destroys both.
    world.DropJointsOf(*body.body_);
    world.world.removeRigidBody(body.body_.get());
    body.body_->setUserPointer(nullptr);
    body.body_->setCollisionShape(nullptr);
    world.bodyEntries.erase(found);
    // The next rebuild gives the body's former colliders a new owner or makes them static.
    world.dirty = true;
}

// Bullet fixes group and mask when a body is added, so changing between kinematic and dynamic
// takes a removal and a new add. A body without an entry only gets its mode applied, and
// RebuildBody adds it later.
void PhysicsWorld::ReAddBody(Rigidbody& body) {
    State& world = state();
    if (!world.bodyEntries.contains(&body)) {
        body.ApplyMode();
        return;
    }
    world.world.removeRigidBody(body.body_.get());
    body.ApplyMode();
    world.world.addRigidBody(body.body_.get(), body.isKinematic() ? kKinematicGroup : kDynamicGroup,
                             body.isKinematic() ? kKinematicMask : kDynamicMask);
}

void PhysicsWorld::AddCollider(Collider& collider) {
    State& world = state();
    world.EnsureStage();
    world.colliders.push_back(&collider);
    world.dirty = true;
}

// A solo object leaves the world at once. A part of a body stays in the compound until the next
// rebuild, which finds the owner lists different.
void PhysicsWorld::RemoveCollider(Collider& collider) {
    State& world = state();
    std::erase(world.colliders, &collider);
    const auto solo = world.soloEntries.find(&collider);
    if (solo != world.soloEntries.end()) {
        world.world.removeCollisionObject(solo->second.solo.get());
        world.soloEntries.erase(solo);
    }
    world.dirty = true;
}

void PhysicsWorld::AddJoint(Joint& joint) {
    State& world = state();
    world.joints.push_back(&joint);
    world.dirty = true;
}

// Can be called again for the same joint, as OnDisable and the destructor both do: the erase then
// finds nothing and the null constraint ends the call.
void PhysicsWorld::RemoveJoint(Joint& joint) {
    State& world = state();
    std::erase(world.joints, &joint);
    if (!joint.constraint_) return;
    world.world.removeConstraint(joint.constraint_.get());
    // The bodies it held move on their own from now on.
    joint.constraint_->getRigidBodyA().activate(true);
    joint.constraint_->getRigidBodyB().activate(true);
    joint.constraint_.reset();
}

void PhysicsWorld::ShapesChanged() { state().shapesDirty = true; }

Handle<Rigidbody> PhysicsWorld::OwnerOf(const Collider& collider) {
    return Handle<Rigidbody>::From(state().OwnerOf(collider));
}

}  // namespace engine
