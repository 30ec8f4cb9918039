// Tap to walk on the sample park's ground: a press on the ground walks the character along its
// navigation path around the rock (x 4 to 8, z -4 to 4) and ends standing at the tapped point.

#include <gtest/gtest.h>

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Input.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshLoader.h"
#include "platform/navigation/NavWorld.h"
#include "platform/physics/Collider.h"
#include "presentation/input/ClickToSteer.h"
#include "tests/presentation/ParkCamera.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GameCopy.h"

namespace {

using engine::Vector3;

class ClickToSteerTest : public engine_test::EngineTest {
protected:
    ClickToSteerTest() {
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset});
        // The navigation mesh is global rather than owned by the fixture, so it is set before the
        // rider's agent exists and the destructor takes it away again.
        engine::NavWorld::SetMesh(engine::NavMeshLoader::Load(testing_support::kParkGroundAsset, {}));
        camera = presentation_test::MakeParkCamera();
        auto ground = engine::SceneObject::Create("Ground");
        // Centred on the origin, the box reaches 20 units each way in x and z, which puts the goal
        // at x 12 on it and the later tap at x 60 well outside.
        ground->AddComponent<engine::BoxCollider>()->SetSize({40, 0.1f, 40});
        auto rider = engine::SceneObject::Create("Rider");
        agent = rider->AddComponent<engine::NavMeshAgent>();
        animator = rider->AddComponent<engine::Animator>();
        animator->SetStates({"PushBikeIdle", "PushBikeWalk"});
        rider->AddComponent<Ridgefell::ClickToSteer>();
        driver.Step(kFrame);
    }
    ~ClickToSteerTest() override { engine::NavWorld::SetMesh(nullptr); }

    // Projects the world point to the screen and presses there for one frame. The release comes
    // after the step, so the press is seen first and the release in the next step the caller
    // makes.
    void Tap(const Vector3& world) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        engine::Input::MoveMouse({screen.x, screen.y});
        engine::Input::PressMouseButton(0);
        driver.Step(kFrame);
        engine::Input::ReleaseMouseButton(0);
    }
    Vector3 Position() const { return agent->transform().position(); }

    static constexpr float kFrame = 1.0f / 30.0f;
    testing_support::TempFolder folder;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Animator> animator;
};

TEST_F(ClickToSteerTest, ATapOnTheGroundWalksAroundTheRockAndStandsAtThePoint) {
    const Vector3 goal(12, 0, 0);
    Tap(goal);
    EXPECT_EQ(animator->currentStateName(), "PushBikeWalk");
    bool crossedRock = false;
    // Gives up after 450 frames, 15 seconds at 30 frames a second, so a walk without an end fails
    // the idle check instead of hanging.
    for (int frame = 0; frame < 30 * 15 && animator->currentStateName() == "PushBikeWalk"; ++frame) {
        driver.Step(kFrame);
        const Vector3 at = Position();
        // The rock's bounds are drawn in by 0.2 on each side, x 4 to 8 becoming 4.2 to 7.8, so
        // walking along its edge does not count as crossing.
        crossedRock = crossedRock || (at.x > 4.2f && at.x < 7.8f && at.z > -3.8f && at.z < 3.8f);
    }
    EXPECT_EQ(animator->currentStateName(), "PushBikeIdle");
    EXPECT_FALSE(crossedRock);
    EXPECT_LT(Vector3::Distance(Position(), goal), agent->radius() + 0.1f + 0.15f);
    EXPECT_TRUE(agent->isStopped());

    // A tap beside the ground meets no collider: it stays.
    const Vector3 standing = Position();
    Tap({60, 0, 0});
    for (int frame = 0; frame < 30; ++frame) driver.Step(kFrame);
    EXPECT_EQ(Position(), standing);
    EXPECT_EQ(animator->currentStateName(), "PushBikeIdle");
}

}  // namespace
