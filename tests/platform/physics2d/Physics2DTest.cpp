// 2D overlap and ray queries in the order colliders started, bodies that fall, take forces and
// follow their transforms, and colliders that move with the body above them.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/physics2d/Rigidbody2D.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Collider2D;
using engine::Handle;
using engine::Physics2D;
using engine::Rigidbody2D;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class Physics2DTest : public engine_test::EngineTest {
protected:
    // Gravity is a static setting of the world and not of a body, so it is set here for every
    // test; the one about falling changes it itself.
    Physics2DTest() { Physics2D::SetGravity(Vector2::zero); }

    // The result is a collider without a body. The z of the position matters to the transform but
    // not to the 2D queries.
    Handle<SceneObject> Circle(const std::string& name, const Vector3& at, float radius = 0.5f, int layer = 0) {
        auto object = SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(layer);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        return object;
    }
    Handle<Rigidbody2D> Body(const std::string& name, const Vector3& at) {
        return Circle(name, at)->AddComponent<Rigidbody2D>();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) driver.Step(engine::Time::fixedDeltaTime());
    }
    // Turning the handles into names keeps their order, so a failed comparison shows both which
    // colliders were found and in what sequence.
    static std::vector<std::string> Names(const std::vector<Handle<Collider2D>>& found) {
        std::vector<std::string> names;
        for (const auto& collider : found) names.push_back(collider->name());
        return names;
    }
};

TEST_F(Physics2DTest, OverlapsListStartOrderHonourTheMaskAndIgnoreDepth) {
    Circle("Far", {3.0f, 0.0f, 0.0f});
    Circle("Deep", {1.0f, 0.0f, 40.0f});
    Circle("Hidden", {0.0f, 1.0f, 0.0f}, 0.5f, 2);
    auto box = SceneObject::Create("Box");
    box->transform().SetPosition({-2.0f, 0.0f, 0.0f});
    box->AddComponent<engine::BoxCollider2D>()->SetSize({2.0f, 0.5f});

    // The circle reaches 2.6, just past Far's edge at 2.5. Far started first and so leads the list
    // although it is the most distant, and Deep is found despite its z of 40.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2::zero, 2.6f)),
              (std::vector<std::string>{"Far", "Deep", "Hidden", "Box"}));
    // Inverting the bit for layer 2 takes out Hidden, and the smaller radius drops Far. The box
    // touches the circle at exactly x = -1, and touching counts.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll(Vector2::zero, 1.0f, ~(1 << 2))),
              (std::vector<std::string>{"Deep", "Box"}))
        << "the box's edge reaches x = -1, the circles' edges 0.5 from their centres";
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0.0f, -3.0f}, 0.5f).empty());

    std::array<Handle<Collider2D>, 2> two;
    // Four colliders lie in range, but the array has two places: the result is the number written,
    // not the number found, and the first two in start order are kept.
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc(Vector2::zero, 10.0f, two), 2);
    EXPECT_EQ(two[1]->name(), "Deep");

    // The box is 2 by 0.5 around (-2, 0), so it covers x from -3 to -1 and y from -0.25 to 0.25. A
    // y of 0.2 is inside and 0.3 is not.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({-2.9f, 0.2f})), (std::vector<std::string>{"Box"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({-2.9f, 0.3f}).empty());
}

TEST_F(Physics2DTest, RayHitsTheNearestColliderWithinReach) {
    Circle("Near", {4.0f, 0.0f, 0.0f});
    Circle("Farther", {8.0f, 0.0f, 0.0f});
    Circle("Masked", {2.0f, 0.0f, 0.0f}, 0.5f, 3);

    engine::RaycastHit2D hit;
    ASSERT_TRUE(Physics2D::Raycast(Vector2::zero, {10.0f, 0.0f}, hit, Physics2D::kUnlimited, ~(1 << 3)))
        << "the direction need not be of unit length";
    EXPECT_EQ(hit.collider->name(), "Near");
    // The distance is in world units, 4 − 0.5, and not in multiples of the direction's length of
    // 10.
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.point.x, 3.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    // Without the mask the circle at x = 2 is the nearest.
    ASSERT_TRUE(Physics2D::Raycast(Vector2::zero, Vector2::right, hit));
    EXPECT_EQ(hit.collider->name(), "Masked");
    // Masked's surface begins at 1.5, beyond the reach of 1.0. A zero direction, tried next, hits
    // nothing either.
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, Vector2::right, hit, 1.0f));
    EXPECT_FALSE(Physics2D::Raycast(Vector2::zero, Vector2::zero, hit));
    EXPECT_FALSE(Physics2D::Raycast({4.0f, 0.0f}, Vector2::up, hit)) << "a ray from inside misses that collider";
}

TEST_F(Physics2DTest, BodiesFallTakeForcesAndFollowMovedTransforms) {
    Physics2D::SetGravity({0.0f, -10.0f});
    auto falling = Body("Falling", {0.0f, 0.0f, 5.0f});
    // Fifty steps of 0.02 s are one second: the speed reaches 10 and the fall is about 5 units, so
    // the check against -4 leaves room for the step size.
    Steps(50);
    EXPECT_NEAR(falling->velocity().y, -10.0f, 0.05f);
    EXPECT_LT(falling->transform().position().y, -4.0f);
    EXPECT_EQ(falling->transform().position().z, 5.0f) << "depth is kept";

    Physics2D::SetGravity(Vector2::zero);
    auto pushed = Body("Pushed", {10.0f, 0.0f, 0.0f});
    pushed->SetMass(2.0f);
    pushed->AddForce({4.0f, 0.0f}, engine::ForceMode2D::Impulse);
    // No step has run since the push: 4 / 2 = 2 is there immediately.
    EXPECT_NEAR(pushed->velocity().x, 2.0f, 1e-5f) << "an impulse changes the velocity at once";
    pushed->AddForce({100.0f, 0.0f});
    Steps(1);
    // The plain force waits for the step and adds 100 · 0.02 / 2 = 1 to the 2 from the impulse.
    EXPECT_NEAR(pushed->velocity().x, 2.0f + 100.0f * engine::Time::fixedDeltaTime() / 2.0f, 1e-4f);

    pushed->transform().SetPosition({20.0f, 3.0f, 0.0f});
    engine::RaycastHit2D hit;
    // No step runs between moving the transform and this ray, so the query has to take up the new
    // position itself.
    ASSERT_TRUE(Physics2D::Raycast({20.0f, 10.0f}, Vector2::down, hit));
    EXPECT_EQ(hit.collider->name(), "Pushed") << "a query finds the body where its transform was moved";
    const float speed = pushed->velocity().x;
    Steps(1);
    EXPECT_NEAR(pushed->velocity().x, speed, 1e-5f) << "moving the transform keeps the velocity";

    auto kinematic = Body("Kinematic", {-10.0f, 0.0f, 0.0f});
    kinematic->SetIsKinematic(true);
    // An impulse changes a dynamic body at once, so this shows that a kinematic one drops it and
    // keeps a velocity of exactly zero.
    kinematic->AddForce({0.0f, 100.0f}, engine::ForceMode2D::Impulse);
    Steps(5);
    EXPECT_EQ(kinematic->velocity(), Vector2::zero);
    EXPECT_EQ(kinematic->transform().position().y, 0.0f);
}

TEST_F(Physics2DTest, ChildCollidersMoveWithTheBodyAndLeaveQueriesWhenStopped) {
    auto body = Body("Cart", {0.0f, 0.0f, 0.0f});
    auto wheel = Circle("Wheel", {0.0f, 0.0f, 0.0f}, 0.25f);
    wheel->transform().SetParent(&body->transform());
    wheel->transform().SetLocalPosition({2.0f, 0.0f, 0.0f});
    // The collider was made before it had a parent, yet it finds the body above it straight after
    // the reparenting, with no step in between.
    EXPECT_TRUE(wheel->GetComponent<Collider2D>()->attachedRigidbody() == body);

    body->SetVelocity({0.0f, 1.0f});
    Steps(50);
    // One second at speed 1 brings both colliders to y = 1. The point is the wheel's centre, and
    // the cart's circle of radius 0.5 around x = 0 does not reach it.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({2.0f, 1.0f})), (std::vector<std::string>{"Wheel"}));

    wheel->GetComponent<Collider2D>()->SetEnabled(false);
    EXPECT_TRUE(Physics2D::OverlapPointAll({2.0f, 1.0f}).empty());
    // This destroys the cart's collider alone; the body stays. The point checked next is the
    // cart's centre, where the collider would otherwise be found.
    engine::DestroyImmediate(*body->sceneObject().GetComponent<Collider2D>());
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.0f, 1.0f}).empty());
}

}  // namespace
