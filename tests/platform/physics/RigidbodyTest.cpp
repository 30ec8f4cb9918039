// Bodies in the fixed step: falling onto static ground with the transform following, our drag
// law, the force modes, kinematic bodies, moving a body through its transform, and sleep.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"
#include "tests/support/MathAssertions.h"

namespace physics_test {
namespace {

using engine::ForceMode;
using engine::testing_support::Near;

TEST_F(PhysicsTest, BodyFallsInTheFixedStepAndComesToRestOnTheGround) {
    Ground();
    auto ball = Ball("Ball", {0.0f, 3.0f, 0.0f});
    driver.Step(0.01f);  // half a fixed step: no physics yet
    EXPECT_FLOAT_EQ(ball->transform().position().y, 3.0f);
    // The fall of 2.5 units takes about 0.7 s of these 3 s; the rest lets the ball settle with its
    // centre one radius, 0.5, above the ground.
    Steps(150);
    EXPECT_NEAR(ball->transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(ball->velocity().magnitude(), 0.05f);
}

TEST_F(PhysicsTest, DragScalesTheVelocityOfEachStep) {
    const float step = engine::Time::fixedDeltaTime();
    struct Case {
        float drag;
        float expectedFactor;
    };
    // max(0, 1 − Δ·drag), and 0 from drag 1/Δ on.
    const Case cases[] = {{0.0f, 1.0f}, {10.0f, 0.8f}, {1.0f / step, 0.0f}, {200.0f, 0.0f}};
    // The bodies all start at the same place, so each is destroyed, and a frame of zero length
    // run, before the next one is made.
    for (const auto& c : cases) {
        auto body = Ball("Body", {0.0f, 10.0f, 0.0f});
        body->SetDrag(c.drag);
        driver.Step(0.0f);  // the body joins the world
        body->SetVelocity({4.0f, 0.0f, 0.0f});
        Steps(1);
        // Gravity is added before the drag factor applies, so it is scaled as well. With drag 10
        // and a step of 0.02 s the factor is 1 − 0.2 = 0.8, turning (4, −0.196) into (3.2,
        // −0.157).
        const Vector3 expected = Vector3(4.0f, -9.81f * step, 0.0f) * c.expectedFactor;
        EXPECT_TRUE(Near(body->velocity(), expected, 1e-4f)) << "drag " << c.drag;
        engine::Destroy(body->sceneObject());
        driver.Step(0.0f);
    }
}

TEST_F(PhysicsTest, ForceModesChangeTheVelocityAsDocumented) {
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    const float step = engine::Time::fixedDeltaTime();
    struct Case {
        ForceMode mode;
        float expectedSpeed;  // a push of 10 on a body of mass 2, after one step
    };
    // With a step of 0.02 s the expected speeds are 0.1, 0.2, 5 and 10. A mass other than 1 is
    // what tells the modes that divide by it, Force and Impulse, from the two that do not.
    const Case cases[] = {{ForceMode::Force, 10.0f * step / 2.0f},
                          {ForceMode::Acceleration, 10.0f * step},
                          {ForceMode::Impulse, 5.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    for (const auto& c : cases) {
        auto body = Ball("Body", {0.0f, 10.0f, 0.0f});
        body->SetMass(2.0f);
        // A frame of zero length brings the new body into the world without moving time on, so the
        // push below acts for exactly one step.
        driver.Step(0.0f);
        body->AddForce({10.0f, 0.0f, 0.0f}, c.mode);
        Steps(1);
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        Steps(1);  // a force lasts one step; the rest keep their velocity
        EXPECT_NEAR(body->velocity().x, c.expectedSpeed, 1e-4f) << static_cast<int>(c.mode);
        engine::Destroy(body->sceneObject());
        driver.Step(0.0f);
    }
}

TEST_F(PhysicsTest, KinematicBodyFollowsItsTransformUntilReleased) {
    auto body = Ball("Body", {0.0f, 5.0f, 0.0f});
    body->SetIsKinematic(true);
    // A kinematic body ignores the push and does not store it either: after the release further
    // down, x is still 1.
    body->AddForce({100.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    Steps(10);
    EXPECT_TRUE(Near(body->transform().position(), {0.0f, 5.0f, 0.0f}));
    body->transform().SetPosition({1.0f, 6.0f, 0.0f});
    Steps(1);
    // The release comes one step after the move, so the body starts falling from the new place, y
    // = 6, and not from where it was built.
    body->SetIsKinematic(false);
    Steps(10);
    EXPECT_NEAR(body->transform().position().x, 1.0f, 1e-4f);
    EXPECT_LT(body->transform().position().y, 6.0f);
}

TEST_F(PhysicsTest, MovingTheTransformMovesTheBodyAndKeepsItsVelocity) {
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    auto body = Ball("Body", {0.0f, 0.0f, 0.0f});
    driver.Step(0.0f);
    body->SetVelocity({1.0f, 0.0f, 0.0f});
    Steps(1);
    body->transform().SetPosition({10.0f, 0.0f, 0.0f});
    Steps(1);
    // The step starts from the moved position and adds 1 · 0.02, giving 10.02. If the body's own
    // position won over the transform, x would be 0.04.
    EXPECT_TRUE(Near(body->transform().position(), {10.0f + engine::Time::fixedDeltaTime(), 0.0f, 0.0f}));
    EXPECT_TRUE(Near(body->velocity(), {1.0f, 0.0f, 0.0f}));
}

TEST_F(PhysicsTest, RestingBodyFallsAsleepAndWakesUp) {
    Ground();
    // The ball starts just touching the ground, so the 200 steps, 4 s, are nearly all rest.
    auto ball = Ball("Ball", {0.0f, 0.5f, 0.0f});
    ball->SetSleepThreshold(0.01f);
    Steps(200);
    EXPECT_TRUE(ball->IsSleeping());
    ball->WakeUp();
    EXPECT_FALSE(ball->IsSleeping());
    // Five steps at about 5 units per second raise the ball by almost half a unit, well past 0.6,
    // which shows that the woken body moves again.
    ball->SetVelocity({0.0f, 5.0f, 0.0f});
    Steps(5);
    EXPECT_GT(ball->transform().position().y, 0.6f);
}

TEST_F(PhysicsTest, MassMustBePositive) {
    auto body = Ball("Body", Vector3::zero);
    // NAN is tried because it compares false with everything: a check for mass <= 0 alone would
    // let it through. The rejected values leave the mass at its default of 1.
    for (float mass : {0.0f, -1.0f, NAN}) body->SetMass(mass);
    EXPECT_FLOAT_EQ(body->mass(), 1.0f);
}

}  // namespace
}  // namespace physics_test
