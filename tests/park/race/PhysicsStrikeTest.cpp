// The area query and the physics strike: overlap on the race layer, the predicted path against
// the physics world, the launch and its spin.

#include <gtest/gtest.h>

#include "park/race/skills/MassSlowSkill.h"
#include "park/race/skills/MyRigidbody.h"
#include "park/race/skills/SingleStrikeSkill.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/park/race/RaceFixture.h"

namespace {

using engine::Vector3;
using Ridgefell::MyRigidbody;
using race_test::RaceTest;

// The physics world and the expected values share this number, so the bounds below hold for the
// gravity that is really in force.
constexpr float kGravity = 9.81f;

// Sets the world's gravity for each test and builds riders that the area query can find by layer
// and collider.
class StrikeTest : public RaceTest {
protected:
    StrikeTest() { engine::PhysicsWorld::SetGravity({0.0f, -kGravity, 0.0f}); }

    // A rider at `at` with a sphere collider on `layer` on its own object.
    engine::Handle<Ridgefell::Rider> RiderAt(const char* name, Vector3 at, const char* layer = "Challenge") {
        // The collider, the layer and the Rider component sit on one object, so a collider hit
        // leads straight to its rider.
        auto object = engine::SceneObject::Create(name);
        object->transform().SetPosition(at);
        object->SetLayer(engine::LayerMask::NameToLayer(layer));
        object->AddComponent<engine::SphereCollider>();
        return object->AddComponent<Ridgefell::Rider>();
    }
};

// Places one object for each reason to be left out: the caster itself, a rider 9 away with a
// radius of 3, a rider on another layer, and a collider on the right layer without a Rider.
TEST_F(StrikeTest, TheAreaQueryListsOtherRidersOnTheRaceLayerOncePerCollider) {
    auto skill = engine::SceneObject::Create("Slow")->AddComponent<Ridgefell::MassSlowSkill>();
    auto caster = RiderAt("Caster", {0, 0, 0});
    auto near = RiderAt("Near", {1, 0, 0});
    near->sceneObject().AddComponent<engine::BoxCollider>();  // a second collider in range
    RiderAt("Far", {9, 0, 0});
    RiderAt("OtherLayer", {0, 0, 1}, "Default");
    auto plain = engine::SceneObject::Create("Rock");
    plain->SetLayer(engine::LayerMask::NameToLayer("Challenge"));
    plain->AddComponent<engine::SphereCollider>();

    const auto casterObject = engine::Handle<engine::SceneObject>::From(&caster->sceneObject());
    // The "Line" kind finds nobody and leaves the radius at 1, although 3 was passed; "Scope"
    // takes the passed radius over.
    const auto none = skill->CheckTargetTourist(casterObject, "Line", 3.0f);
    EXPECT_TRUE(none.empty());
    EXPECT_FLOAT_EQ(skill->m_Radius, 1.0f);

    const auto hit = skill->CheckTargetTourist(casterObject, "Scope", 3.0f);
    EXPECT_FLOAT_EQ(skill->m_Radius, 3.0f);
    ASSERT_EQ(hit.size(), 2u);
    // Near has a sphere and a box in range and is listed once for each. Callers that act once per
    // rider have to allow for such repeats.
    EXPECT_EQ(hit[0], near);
    EXPECT_EQ(hit[1], near);
}

// Compares the predictor with the real simulation, one sub-step per physics step, for 100 steps.
TEST_F(StrikeTest, ThePredictedPathFollowsThePhysicsWorldWithinHalfAStepOfGravityPerStep) {
    const float step = engine::Time::fixedDeltaTime();
    auto ball = engine::SceneObject::Create("Ball");
    ball->transform().SetPosition({0, 50, 0});
    ball->AddComponent<engine::SphereCollider>();
    auto body = ball->AddComponent<engine::Rigidbody>();
    driver.Step(0.0f);
    const Vector3 launch{2, 6, 3};
    // The launch is passed as added speed while the body is still at rest. The body gets the same
    // velocity only afterwards, or the launch would count twice.
    const auto path = MyRigidbody::CalculateMovement(*body, 100, 1, launch, Vector3());
    ASSERT_EQ(path.size(), 100u);
    body->SetVelocity(launch);
    float largest = 0.0f;
    for (int n = 1; n <= 100; ++n) {
        driver.Step(step);
        // The path leaves out the starting point: its first entry is the state after one step,
        // hence n - 1.
        const auto& predicted = path[static_cast<std::size_t>(n - 1)];
        const float deviation = Vector3::Distance(predicted.first, ball->transform().position());
        // The predictor moves by half of gravity's gain in each step, the world by the full gain.
        // They drift apart by g × Δ² / 2 per step, which adds up linearly, while the velocities
        // agree.
        EXPECT_LE(deviation, n * kGravity * step * step / 2.0f + 1e-3f) << "step " << n;
        EXPECT_LE(Vector3::Distance(predicted.second, body->velocity()), 1e-3f) << "step " << n;
        largest = std::max(largest, deviation);
    }
    // Shows that the two really differ, so the bound above is measuring something.
    EXPECT_GT(largest, 0.0f);
}

TEST_F(StrikeTest, ThePredictorCountsTheForceOnceAndDragStopsTheBody) {
    const float step = engine::Time::fixedDeltaTime();
    const Vector3 still;
    // Zero steps give an empty path.
    EXPECT_TRUE(MyRigidbody::CalculateMovement(still, still, still, 0, 3, still, still, 1, 0).empty());
    // Force 100 on mass 10 over one step adds 10 × Δ; without gravity the velocity stays.
    const auto pushed = MyRigidbody::CalculateMovement(still, {1, 0, 0}, still, 2, 5, {1, 0, 0}, {100, 0, 0}, 10, 0);
    ASSERT_EQ(pushed.size(), 2u);
    // The starting speed 1 and the added speed 1 make 2; the force adds its share once, not in
    // each of the ten sub-steps.
    const float speed = 2.0f + 10.0f * step;
    EXPECT_NEAR(pushed[1].second.x, speed, 1e-5f);
    // Two steps of five sub-steps each make ten moves at constant speed.
    EXPECT_NEAR(pushed[1].first.x, speed * step * 10, 1e-4f);
    // A drag of 1 / Δ or more takes all velocity in each sub-step: only gravity's half step moves it.
    const Vector3 gravity{0, -kGravity, 0};
    const auto stopped = MyRigidbody::CalculateMovement(still, {5, 5, 5}, gravity, 1, 2, still, still, 1, 1.0f / step);
    EXPECT_FLOAT_EQ(stopped[0].second.magnitude(), 0.0f);
    // Each of the two sub-steps falls g × Δ² / 2, together g × Δ², since no speed carries over
    // between them.
    EXPECT_NEAR(stopped[0].first.y, -kGravity * step * step, 1e-6f);
}

TEST_F(StrikeTest, ThePhysicsStrikePausesTheRiderDrawsThePathAndLaunchesIt) {
    auto skillObject = engine::SceneObject::Create("Strike");
    skillObject->transform().SetPosition({0, 1, 0});
    auto line = skillObject->AddComponent<engine::LineRenderer>();
    auto skill = skillObject->AddComponent<Ridgefell::SingleStrikeSkill>();
    // Four steps plus the skill's own position make the five line points checked below; sub-steps
    // refine the path without adding points.
    skill->stepCount = 4;
    skill->calculateCountPerStep = 2;
    skill->addedSpeed = {7, 3, 2};
    skill->drag = 0.5f;

    auto downhill = Frag("Downhill", 0.0f, 10.0);
    Start({downhill});
    // Here the body component is already present; the next test leaves it to the strike to add
    // one.
    riderObject->AddComponent<MyRigidbody>();
    int completes = 0;
    skill->RegisterObject(riderObject, [&] { ++completes; });
    EXPECT_TRUE(downhill->Director->isPaused());
    EXPECT_FALSE(riderObject->GetComponent<engine::Animator>()->enabled());
    ASSERT_EQ(line->positionCount(), 5);
    EXPECT_EQ(line->GetPositions()[0], (Vector3{0, 1, 0}));
    auto body = riderObject->GetComponent<engine::Rigidbody>();
    // The body must not be kinematic, or physics would ignore the launch velocity.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_FLOAT_EQ(body->mass(), 10.0f);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    // Along the rider's Root forward (world z here) by z, straight up by y; x unused.
    EXPECT_EQ(body->velocity(), (Vector3{0, 3, 2}));

    driver.Step(0.5f);
    EXPECT_TRUE(skill->IsPlay());
    EXPECT_NEAR(riderObject->transform().eulerAngles().z, 5.0f, 1e-3f);  // 0.5 s × 10°/s
    EXPECT_EQ(completes, 0);
}

// The crate has no Rider, no animator and no "Root", the skill has no line renderer and the
// callback is null; the launch must work without each of them.
TEST_F(StrikeTest, AStrikeWithoutARaceOrAnimatorStillLaunchesAndALineIsOptional) {
    auto skill = engine::SceneObject::Create("Strike")->AddComponent<Ridgefell::SingleStrikeSkill>();
    auto target = engine::SceneObject::Create("Crate");
    skill->addedSpeed = {0, 4, 0};
    skill->RegisterObject(target, nullptr);
    ASSERT_TRUE(target->GetComponent<MyRigidbody>());
    EXPECT_EQ(target->GetComponent<engine::Rigidbody>()->velocity(), (Vector3{0, 4, 0}));
}

}  // namespace
