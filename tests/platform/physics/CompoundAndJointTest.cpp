// Colliders belong to the nearest body above them; unparenting a part and giving it its own
// body splits it off; joints hold two bodies together from the pose they were built in.

#include <gtest/gtest.h>

#include "platform/physics/Joint.h"
#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/MathAssertions.h"

namespace physics_test {
namespace {

using engine::BoxCollider;
using engine::Joint;

TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAboveThemUntilSplitOff) {
    // Without gravity, the velocities set below are the sole cause of movement.
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    auto bike = SceneObject::Create("Bike");
    bike->AddComponent<BoxCollider>();
    auto body = bike->AddComponent<Rigidbody>();
    auto part = SceneObject::Create("Wheel");
    part->transform().SetParent(&bike->transform());
    part->transform().SetLocalPosition({0.0f, 0.0f, 2.0f});
    auto wheel = part->AddComponent<engine::SphereCollider>();
    Steps(1);
    EXPECT_TRUE(wheel->attachedRigidbody() == body);

    body->SetVelocity({1.0f, 0.0f, 0.0f});
    // Fifty steps of 0.02 s at speed 1 carry the bike 1 unit along x. The wheel sits 2 units off
    // in z, so a ray down at (1, 2) meets it if it moved along with its parent's body.
    Steps(50);
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::PhysicsWorld::Raycast({1.0f, 5.0f, 2.0f}, Vector3::down, hit, 10.0f));
    EXPECT_TRUE(hit.collider == wheel);

    // The wheel leaves the hierarchy at x = 1 and then gets a body of its own, which starts with
    // no velocity.
    part->transform().SetParent(nullptr);
    auto own = part->AddComponent<Rigidbody>();
    Steps(1);
    EXPECT_TRUE(wheel->attachedRigidbody() == own);
    body->SetVelocity({-1.0f, 0.0f, 0.0f});
    Steps(50);
    EXPECT_NEAR(part->transform().position().x, 1.0f, 0.05f);  // left behind, at rest
    EXPECT_NEAR(bike->transform().position().x, 0.0f, 0.05f);
    // The bike is back at x = 0 while the wheel stayed at x = 1, so a hit here would mean that the
    // bike's body still carries the wheel's collider.
    ASSERT_TRUE(engine::PhysicsWorld::Raycast({0.0f, 5.0f, 2.0f}, Vector3::down, hit, 10.0f) == false);
}

TEST_F(PhysicsTest, JointHoldsTheConnectedBodiesWhereTheyWereBuilt) {
    auto top = Ball("Top", {0.0f, 5.0f, 0.0f}, 0.2f);
    // A kinematic top ball stays put under gravity and the joint's pull, giving the bottom one a
    // fixed point to swing around.
    top->SetIsKinematic(true);
    auto bottom = Ball("Bottom", {0.0f, 4.0f, 0.0f}, 0.2f);
    auto joint = bottom->sceneObject().AddComponent<Joint>();
    joint->SetConnectedBody(top);
    joint->SetSwingLimit(90.0f);
    // A speed of 3 lifts the ball by about 3² / (2 · 9.81) = 0.46, some 57 degrees on an arm of 1,
    // so the swing stays inside the 90 degree limit.
    bottom->SetVelocity({3.0f, 0.0f, 0.0f});
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        // The distance is checked after every step, so a joint that stretches for a moment fails
        // too.
        ASSERT_NEAR(Vector3::Distance(bottom->transform().position(), top->transform().position()), 1.0f, 0.05f)
            << "step " << i;
    }
    // The bottom ball was built 1 below the top one, so the anchor in the top's space is (0, -1,
    // 0), and the swing leaves it unchanged.
    EXPECT_TRUE(engine::testing_support::Near(joint->connectedAnchor(), {0.0f, -1.0f, 0.0f}));

    engine::Destroy(joint);
    Steps(20);
    // Held at a distance of 1 from y = 5, the ball could not get below y = 4.
    EXPECT_LT(bottom->transform().position().y, 3.5f);  // free again: it falls away
}

TEST_F(PhysicsTest, DestroyingAJointedBodyLetsTheOtherGo) {
    auto top = Ball("Top", {0.0f, 5.0f, 0.0f}, 0.2f);
    top->SetIsKinematic(true);
    auto bottom = Ball("Bottom", {0.0f, 4.0f, 0.0f}, 0.2f);
    bottom->sceneObject().AddComponent<Joint>()->SetConnectedBody(top);
    Steps(5);
    // Here the connected body goes, not the joint. Twenty steps are 0.4 s, a free fall of about
    // 0.78 from y = 4, enough to pass 3.5.
    engine::Destroy(top->sceneObject());
    Steps(20);
    EXPECT_LT(bottom->transform().position().y, 3.5f);
}

}  // namespace
}  // namespace physics_test
