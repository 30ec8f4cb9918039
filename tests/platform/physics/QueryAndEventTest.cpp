// Ray casts and overlap spheres with layer masks, trigger handling and their order; collision
// and trigger events reaching the listeners of colliders and of their bodies.

#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/LayerMask.h"
#include "platform/physics/ContactListener.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/MathAssertions.h"

namespace physics_test {
namespace {

using engine::Collider;
using engine::PhysicsWorld;
using engine::QueryTriggerInteraction;
using engine::SphereCollider;

// Without a Rigidbody the collider is static. The radius is left at its default, which the
// distances below show to be 0.5.
Handle<Collider> StaticSphere(const std::string& name, const Vector3& at, int layer, bool trigger = false) {
    auto object = SceneObject::Create(name);
    object->transform().SetPosition(at);
    object->SetLayer(layer);
    auto sphere = object->AddComponent<SphereCollider>();
    sphere->SetIsTrigger(trigger);
    return sphere;
}

TEST_F(PhysicsTest, RayCastsSortByDistanceAndFilterByLayerAndTrigger) {
    const int bigFall = engine::LayerMask::NameToLayer("BigFall");
    // The spheres are created from farthest to nearest, so a result in creation order would fail
    // the checks on sorting.
    auto far = StaticSphere("Far", {0.0f, 0.0f, 6.0f}, 0);
    auto near = StaticSphere("Near", {0.0f, 0.0f, 3.0f}, bigFall);
    auto zone = StaticSphere("Zone", {0.0f, 0.0f, 1.5f}, 0, true);

    // With the default arguments the ray takes in all layers and triggers as well. It meets the
    // surfaces at 1.0, 2.5 and 5.5, half a unit before the centres.
    auto all = PhysicsWorld::RaycastAll(Vector3::zero, Vector3::forward, 20.0f);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_TRUE(all[0].collider == zone);
    EXPECT_TRUE(all[1].collider == near);
    EXPECT_TRUE(all[2].collider == far);
    EXPECT_NEAR(all[1].distance, 2.5f, 1e-3f);
    EXPECT_TRUE(engine::testing_support::Near(all[1].point, {0.0f, 0.0f, 2.5f}, 1e-3f));
    EXPECT_TRUE(engine::testing_support::Near(all[1].normal, Vector3::back, 1e-3f));

    engine::RaycastHit hit;
    // The mask for layer 0 leaves out Near and the trigger setting leaves out Zone, so the
    // farthest sphere is the one hit.
    ASSERT_TRUE(PhysicsWorld::Raycast(Vector3::zero, Vector3::forward, hit, 20.0f, 1 << 0, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(hit.collider == far);
    // Near's surface begins at 2.5, beyond the reach of 2.0. Zone is closer but on another layer.
    EXPECT_FALSE(PhysicsWorld::Raycast(Vector3::zero, Vector3::forward, hit, 2.0f, 1 << bigFall));
    // A zero direction gives no hits rather than an error.
    EXPECT_TRUE(PhysicsWorld::RaycastAll(Vector3::zero, Vector3::zero, 20.0f).empty());
}

TEST_F(PhysicsTest, OverlapSphereListsCollidersInCreationOrder) {
    auto second = StaticSphere("Second", {1.0f, 0.0f, 0.0f}, 0);
    second->transform().SetPosition({-1.0f, 0.0f, 0.0f});  // moved after creation: the query sees it there
    auto first = StaticSphere("First", {0.8f, 0.0f, 0.0f}, 0);
    auto layered = StaticSphere("Layered", {0.0f, 0.8f, 0.0f}, 3);
    StaticSphere("Away", {5.0f, 0.0f, 0.0f}, 0);

    // Second's surface is 0.5 from the origin and the other two are 0.3 away, so sorting by
    // distance would not put Second first. No step runs between the move and this query.
    const auto found = PhysicsWorld::OverlapSphere(Vector3::zero, 1.0f);
    ASSERT_EQ(found.size(), 3u);
    EXPECT_TRUE(found[0] == second);
    EXPECT_TRUE(found[1] == first);
    EXPECT_TRUE(found[2] == layered);
    EXPECT_EQ(PhysicsWorld::OverlapSphere(Vector3::zero, 1.0f, 1 << 3).size(), 1u);
}

// The listeners hold a reference to this log rather than a copy, so it must outlive the stepping
// that raises events.
struct Heard {
    std::vector<std::string> events;
};

class Listener : public engine::Component, public engine::ContactListener {
public:
    explicit Listener(Heard& heard) : heard_(heard) {}
    void OnCollisionEnter(const engine::Collision& collision) override {
        // The first name is the listener's own object and the second that of the collider touched.
        // They differ for a compound body: the ball's listener reports as Ball, while the ground
        // hears of Foot.
        heard_.events.push_back(name() + " hit " + collision.collider->name());
    }
    void OnTriggerEnter(Collider& other) override { heard_.events.push_back(name() + " enter " + other.name()); }
    void OnTriggerStay(Collider& other) override { heard_.events.push_back(name() + " stay " + other.name()); }

private:
    Heard& heard_;
};

TEST_F(PhysicsTest, CollisionStartsOnceAndTriggersHearEnterThenStay) {
    Heard heard;
    auto ground = Ground();
    ground->AddComponent<Listener>(heard);
    // The listener sits on the body; the collider that touches is on a child.
    auto ball = Ball("Ball", {0.0f, 1.2f, 0.0f});
    // With the ball's own sphere off, Foot is the body's one working collider, so the ball's
    // events must have come up from the child.
    ball->sceneObject().GetComponent<SphereCollider>()->SetEnabled(false);
    auto foot = SceneObject::Create("Foot");
    foot->transform().SetParent(&ball->transform());
    foot->transform().SetLocalPosition({0.0f, -0.5f, 0.0f});
    foot->AddComponent<SphereCollider>()->SetRadius(0.2f);
    ball->sceneObject().AddComponent<Listener>(heard);
    // The zone reaches from y = -0.2 to 0.8, and the foot starts at 0.7 with radius 0.2, so they
    // overlap from the beginning. The foot then falls 0.5 to the ground, still inside the zone.
    auto zone = StaticSphere("Zone", {0.0f, 0.3f, 0.0f}, 0, true);
    zone->sceneObject().AddComponent<Listener>(heard);

    Steps(60);
    auto count = [&](const std::string& event) { return std::count(heard.events.begin(), heard.events.end(), event); };
    // Sixty steps leave the foot resting on the ground for a long while, yet a lasting contact
    // counts as one hit. The trigger's stay event, by contrast, repeats.
    EXPECT_EQ(count("Ball hit Ground"), 1);
    EXPECT_EQ(count("Ground hit Foot"), 1);
    EXPECT_EQ(count("Zone enter Foot"), 1);
    EXPECT_EQ(count("Ball enter Zone"), 1);
    EXPECT_GT(count("Zone stay Foot"), 10);
    const auto enter = std::find(heard.events.begin(), heard.events.end(), "Zone enter Foot");
    const auto stay = std::find(heard.events.begin(), heard.events.end(), "Zone stay Foot");
    // Both searches find the first occurrence, so comparing the iterators compares the order in
    // which the events were heard.
    EXPECT_LT(enter, stay);
}

TEST_F(PhysicsTest, ListenerMayDestroyTheOtherSideDuringTheEvents) {
    Ground();
    struct Breaker : engine::Component, engine::ContactListener {
        void OnCollisionEnter(const engine::Collision& collision) override {
            // DestroyImmediate removes the ground while its own contact is being reported, so the
            // event handling must cope with one side vanishing halfway.
            engine::DestroyImmediate(collision.collider->sceneObject());
        }
    };
    // The ball's lowest point starts 0.1 above the ground, so contact comes early and most of the
    // 30 steps are left for falling on.
    auto ball = Ball("Ball", {0.0f, 0.6f, 0.0f});
    ball->sceneObject().AddComponent<Breaker>();
    Steps(30);
    engine::RaycastHit hit;
    // At z = 3 the ray passes clear of the ball, so a hit could come from nothing but the ground.
    EXPECT_FALSE(PhysicsWorld::Raycast({0.0f, 5.0f, 3.0f}, Vector3::down, hit, 10.0f));
    EXPECT_LT(ball->transform().position().y, 0.0f);  // nothing holds it up any more
}

}  // namespace
}  // namespace physics_test
