/*
 * Mirrors running 2D components into one Box2D world and writes the simulated poses back to their
 * transforms. Components joining, leaving or changing shape only set a dirty flag; Prepare, which
 * each step and query calls first, then rebuilds the fixtures and moves the bodies whose
 * transforms moved. Every fixture carries its collider's address, which is how query callbacks get
 * back from Box2D to components. The seenPoses map ties both directions together: it separates a
 * transform moved from outside from one that the step itself wrote.
 */
#include "platform/physics2d/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/FrameStages.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Rigidbody2D.h"

namespace engine {

namespace {

// Caps the ray length, since the default distance is infinity and Box2D needs a finite end point.
constexpr float kFarthestRay = 100000.0f;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A transform's place in the plane: x, y and the turn about z in radians.
struct Pose2D {
    b2Vec2 position{0.0f, 0.0f};
    float angle = 0.0f;
    // The comparison is exact, so even a tiny change of the transform counts as a move.
    bool operator==(const Pose2D& other) const {
        return position.x == other.position.x && position.y == other.position.y && angle == other.angle;
    }
};

Pose2D PoseOf(const Transform& transform) {
    const Vector3 position = transform.position();
    return {{position.x, position.y}, transform.eulerAngles().z * Mathf::Deg2Rad};
}

b2Vec2 ToBox2D(const Vector2& v) { return {v.x, v.y}; }
Vector2 FromBox2D(const b2Vec2& v) { return {v.x, v.y}; }

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

// The layer is a bit index: layer 3 is tested with 1 << 3 = 8. kAllLayers is -1, which has all
// bits set. The layer must lie within the bits of an int for the shift to be defined.
bool InMask(const Collider2D& collider, int layerMask) {
    return (layerMask & (1 << collider.sceneObject().layer())) != 0;
}

// Gathers the fixtures of a query box that pass a test.
template <class Test>
class Gather final : public b2QueryCallback {
public:
    Gather(int layerMask, Test test) : layerMask_(layerMask), test_(std::move(test)) {}
    // Box2D reports fixtures whose enlarged bounding boxes meet the query box, which is not yet a
    // real overlap, so test_ makes the exact check. Returning true keeps the query going; false
    // would end it at the first fixture.
    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(*fixture);
        if (collider && InMask(*collider, layerMask_) && test_(*fixture)) found.insert(collider);
        return true;
    }
    std::unordered_set<const Collider2D*> found;

private:
    int layerMask_;
    Test test_;
};

class Nearest final : public b2RayCastCallback {
public:
    explicit Nearest(int layerMask) : layerMask_(layerMask) {}
    // The return value steers Box2D: -1 ignores this fixture and leaves the ray as it was, while
    // the fraction cuts the ray off at this hit. Fixtures arrive in no fixed order, but after each
    // cut only nearer ones can follow, so the last stored hit is the nearest.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(*fixture);
        if (!collider || !InMask(*collider, layerMask_)) return -1.0f;
        hit = collider;
        hitPoint = point;
        hitNormal = normal;
        hitFraction = fraction;
        return fraction;
    }
    Collider2D* hit = nullptr;
    b2Vec2 hitPoint{0.0f, 0.0f};
    b2Vec2 hitNormal{0.0f, 0.0f};
    float hitFraction = 0.0f;

private:
    int layerMask_;
};

}  // namespace

struct Physics2D::State {
    b2World world{b2Vec2(0.0f, -9.81f)};
    std::vector<Rigidbody2D*> bodies;     // running bodies
    std::vector<Collider2D*> colliders;   // running colliders, in the order they started
    std::unordered_map<const Collider2D*, b2Body*> solos;  // static colliders' own bodies
    std::unordered_map<const b2Body*, Pose2D> seenPoses;   // each body's transform pose last synced
    bool dirty = false;
    std::uint64_t seenHierarchy = 0;
    bool stageSet = false;

    // Registers Step with the frame stages once, when the first body or collider joins.
    void EnsureStage() {
        if (stageSet) return;
        stageSet = true;
        FrameStages::Set(FrameStage::Physics2D, &Physics2D::Step);
    }

    // Walks from the collider's own object up through its parents, so the nearest running body
    // wins. An enabled body can still have a null body_ before AddBody or after RemoveBody, and is
    // then passed over.
    Rigidbody2D* OwnerOf(const Collider2D& collider) const {
        for (const Transform* at = &collider.transform(); at; at = at->parent()) {
            for (auto& body : at->sceneObject().GetComponents<Rigidbody2D>())
                if (body->isActiveAndEnabled() && body->body_) return body.get();
        }
        return nullptr;
    }

    // The body (and pose) that a collider's shape is placed on.
    b2Body* BodyFor(Collider2D& collider) {
        if (Rigidbody2D* owner = OwnerOf(collider)) return owner->body_;
        b2BodyDef definition;
        definition.type = b2_staticBody;
        const Pose2D pose = PoseOf(collider.transform());
        definition.position = pose.position;
        definition.angle = pose.angle;
        b2Body* solo = world.CreateBody(&definition);
        // Recording the pose here keeps the sync that follows from moving the new body again.
        solos[&collider] = solo;
        seenPoses[solo] = pose;
        return solo;
    }

    void Rebuild() {
        // Reparenting can change which body owns a collider without any call from the collider, so
        // the hierarchy version is compared as well as the flag.
        if (!dirty && seenHierarchy == Transform::hierarchyVersion()) return;
        // Static bodies are thrown away and made anew, because a collider may have gained an owner
        // since. The rigid bodies themselves stay and lose only their fixtures, so they keep their
        // velocity.
        for (auto& [collider, solo] : solos) {
            seenPoses.erase(solo);
            world.DestroyBody(solo);
        }
        solos.clear();
        for (Rigidbody2D* body : bodies) {
            while (b2Fixture* fixture = body->body_->GetFixtureList()) body->body_->DestroyFixture(fixture);
        }
        for (Collider2D* collider : colliders) {
            b2Body* body = BodyFor(*collider);
            const Pose2D bodyPose{body->GetPosition(), body->GetAngle()};
            const Pose2D own = PoseOf(collider->transform());
            // Brings the collider's origin into the body's frame: with the body at (2, 0) turned
            // by 90° and the collider at (2, 1), the offset (0, 1) turns back to (1, 0). For a
            // static collider both poses are the same, giving (0, 0) and angle 0.
            const b2Vec2 center = b2MulT(b2Rot(bodyPose.angle), own.position - bodyPose.position);
            const auto shape = collider->CreateShape(FromBox2D(center), own.angle - bodyPose.angle);
            b2FixtureDef fixture;
            fixture.shape = shape.get();
            fixture.density = 1.0f;
            fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(collider);
            // Box2D copies the shape, so the local one may go at the end of the loop pass.
            body->CreateFixture(&fixture);
        }
        // Adding fixtures with a density makes Box2D recompute the body's mass data, so ApplyMode
        // has to come after them.
        for (Rigidbody2D* body : bodies) body->ApplyMode();
        dirty = false;
        seenHierarchy = Transform::hierarchyVersion();
    }

    // Moves each body whose transform moved since the last sync to its transform.
    void SyncTransforms() {
        const auto sync = [&](b2Body* body, const Transform& transform) {
            const Pose2D pose = PoseOf(transform);
            Pose2D& seen = seenPoses[body];
            if (pose == seen) return;
            seen = pose;
            // SetTransform places the body at once and leaves its velocity unchanged.
            body->SetTransform(pose.position, pose.angle);
        };
        for (Rigidbody2D* body : bodies) sync(body->body_, body->transform());
        for (auto& [collider, solo] : solos) sync(solo, collider->transform());
    }

    void Prepare() {
        // Rebuild goes first because it replaces the static bodies that SyncTransforms then walks
        // over.
        Rebuild();
        SyncTransforms();
    }

    // Box2D reports in the order of its tree and the set has none, so the result is put together
    // by walking colliders, which keeps start order.
    std::vector<Handle<Collider2D>> InStartOrder(const std::unordered_set<const Collider2D*>& found) const {
        std::vector<Handle<Collider2D>> ordered;
        for (Collider2D* collider : colliders)
            if (found.contains(collider)) ordered.push_back(Handle<Collider2D>::From(collider));
        return ordered;
    }
};

Physics2D::State& Physics2D::state() {
    // Never destroyed: components of scenes still loaded at exit leave it in their destructors.
    static State& state = *new State;
    return state;
}

Vector2 Physics2D::gravity() { return FromBox2D(state().world.GetGravity()); }

void Physics2D::SetGravity(const Vector2& gravity) { state().world.SetGravity(ToBox2D(gravity)); }

std::vector<Handle<Collider2D>> Physics2D::OverlapCircleAll(const Vector2& center, float radius, int layerMask) {
    State& s = state();
    s.Prepare();
    b2CircleShape circle;
    // A negative radius is taken as 0. The circle keeps its center at its own origin, and the
    // transform below carries it to the query's place.
    circle.m_radius = std::max(radius, 0.0f);
    const b2Transform at(ToBox2D(center), b2Rot(0.0f));
    const auto overlaps = [&](const b2Fixture& fixture) {
        const b2Shape& shape = *fixture.GetShape();
        for (int child = 0; child < shape.GetChildCount(); ++child)
            if (b2TestOverlap(&shape, child, &circle, 0, fixture.GetBody()->GetTransform(), at)) return true;
        return false;
    };
    Gather gather(layerMask, overlaps);
    const b2Vec2 reach(circle.m_radius, circle.m_radius);
    // The box around the circle only picks candidates: a shape near one of its corners can be
    // found here and still be turned down by the overlap test.
    s.world.QueryAABB(&gather, b2AABB{at.p - reach, at.p + reach});
    return s.InStartOrder(gather.found);
}

int Physics2D::OverlapCircleNonAlloc(const Vector2& center, float radius, std::span<Handle<Collider2D>> results,
                                     int layerMask) {
    // The full ordered list is built first, so a short buffer gets the earliest started colliders:
    // with five found and room for three, the first three are written and 3 is returned.
    const auto all = OverlapCircleAll(center, radius, layerMask);
    const std::size_t count = std::min(all.size(), results.size());
    std::copy_n(all.begin(), count, results.begin());
    return static_cast<int>(count);
}

std::vector<Handle<Collider2D>> Physics2D::OverlapPointAll(const Vector2& point, int layerMask) {
    State& s = state();
    s.Prepare();
    const b2Vec2 at = ToBox2D(point);
    Gather gather(layerMask, [&](const b2Fixture& fixture) { return fixture.TestPoint(at); });
    // The small box only finds candidates; TestPoint decides whether the point is inside.
    const b2Vec2 reach(b2_linearSlop, b2_linearSlop);
    s.world.QueryAABB(&gather, b2AABB{at - reach, at + reach});
    return s.InStartOrder(gather.found);
}

bool Physics2D::Raycast(const Vector2& origin, const Vector2& direction, RaycastHit2D& hit, float distance,
                        int layerMask) {
    const float length = direction.magnitude();
    // A zero direction cannot be normalized, and Box2D needs a ray of some length. The negated
    // form turns NaN away too.
    if (!(length > 0.0f) || !(distance > 0.0f)) return false;
    State& s = state();
    s.Prepare();
    const float reach = std::min(distance, kFarthestRay);
    const b2Vec2 from = ToBox2D(origin);
    // Dividing by the length makes the ray independent of how long direction is: for (0, 2) and a
    // distance of 20 the factor is 10 and the ray ends 20 above the origin. A hit at fraction 0.25
    // then gives a distance of 5.
    const b2Vec2 to = from + (reach / length) * ToBox2D(direction);
    Nearest nearest(layerMask);
    s.world.RayCast(&nearest, from, to);
    if (!nearest.hit) return false;
    hit.collider = Handle<Collider2D>::From(nearest.hit);
    hit.point = FromBox2D(nearest.hitPoint);
    hit.normal = FromBox2D(nearest.hitNormal);
    hit.distance = nearest.hitFraction * reach;
    return true;
}

void Physics2D::Step(float deltaTime) {
    State& s = state();
    s.Prepare();
    s.world.Step(deltaTime, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* body : s.bodies) {
        // A kinematic body follows its transform, so there is nothing to write back.
        if (body->isKinematic()) continue;
        Transform& transform = body->transform();
        const b2Vec2 position = body->body_->GetPosition();
        // The plane has no depth or tilt, so z and the x and y angles are kept from the transform.
        transform.SetPosition({position.x, position.y, transform.position().z});
        const Vector3 euler = transform.eulerAngles();
        transform.SetRotation(Quaternion::Euler(euler.x, euler.y, body->body_->GetAngle() * Mathf::Rad2Deg));
        // Stores the pose as the transform reads it back, not as the body holds it, since the trip
        // through degrees and a quaternion can change the angle slightly or by whole turns.
        // Otherwise the next sync would take that difference for a move and reset the body.
        s.seenPoses[body->body_] = PoseOf(transform);
    }
}

void Physics2D::AddBody(Rigidbody2D& body) {
    State& s = state();
    s.EnsureStage();
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    const Pose2D pose = PoseOf(body.transform());
    definition.position = pose.position;
    definition.angle = pose.angle;
    body.body_ = s.world.CreateBody(&definition);
    // The body starts at its transform's pose, so the first sync has nothing to move.
    s.seenPoses[body.body_] = pose;
    s.bodies.push_back(&body);
    body.ApplyMode();
    // The new body has no fixtures yet; the rebuild hands it the colliders that now belong to it.
    s.dirty = true;
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
    State& s = state();
    std::erase(s.bodies, &body);
    // A repeated call finds body_ null and only sets the flag again.
    if (body.body_) {
        // The map is keyed by address, which Box2D may reuse for a later body, so the entry must
        // not outlive this one.
        s.seenPoses.erase(body.body_);
        s.world.DestroyBody(body.body_);
        body.body_ = nullptr;
    }
    s.dirty = true;
}

void Physics2D::AddCollider(Collider2D& collider) {
    State& s = state();
    s.EnsureStage();
    s.colliders.push_back(&collider);
    s.dirty = true;
}

void Physics2D::RemoveCollider(Collider2D& collider) {
    State& s = state();
    std::erase(s.colliders, &collider);
    // Its fixture goes with the next rebuild; nothing reaches it before then.
    s.dirty = true;
}

void Physics2D::ShapesChanged() { state().dirty = true; }

// Looks the owner up in the current hierarchy rather than through the fixtures, so the answer does
// not wait for a rebuild.
Handle<Rigidbody2D> Physics2D::OwnerOf(const Collider2D& collider) {
    return Handle<Rigidbody2D>::From(state().OwnerOf(collider));
}

}  // namespace engine
