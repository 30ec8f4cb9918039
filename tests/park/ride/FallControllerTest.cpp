// The fall road on a ride object with its fall controller, a tourist with its ragdoll copy and a
// bike with its damage component, on physics ground without a navigation mesh (so the walks
// arrive at once): what each fall type does and reports when, the rescue and recovery, the
// walk target, and the pick-up's timing at several frame rates.

#include <gtest/gtest.h>

#include <cmath>

#include "park/ride/BikeDamage.h"
#include "park/ride/FallController.h"
#include "park/ride/RideManager.h"
#include "platform/engine/LayerMask.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/park/ride/RagdollFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"
#include "tests/support/PhysicsGround.h"

namespace ride_test {
namespace {

using engine::Handle;
using engine::Transform;
using engine::Vector3;
using engine::testing_support::Near;
using Ridgefell::FallController;

class FallControllerTest : public engine_test::EngineTest {
protected:
    FallControllerTest() {
        engine::Log::SetEcho(false);
        engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f});
        testing_support::MakeGround();
        auto rideObject = engine::SceneObject::Create("Ride");
        fall = rideObject->AddComponent<FallController>();
        ride = rideObject->AddComponent<Ridgefell::RideManager>();
        ride->finish = [this](int type) { finished.push_back(type); };
        people = &Child(rideObject->transform(), "people");
    }
    ~FallControllerTest() override { engine::Log::SetEcho(true); }

    // A tourist riding a bike under the ride, armed with a fall of `type`.
    void Arm(int type, bool motorcycle = false) {
        rider = MakeRider({0.0f, 0.3f, 0.0f}, people);
        rider.tourist->transform().SetParent(people);
        Transform& root = Child(rider.tourist->transform(), "Root");
        seat = &Child(root, "BikeRidePos");
        carry = &Child(root, "MountainBikeModel");
        Child(root, "Effect");
        bike = &Child(*seat, "Bike", {0.0f, 0.5f, 0.0f});
        bike->sceneObject().AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.6f, 1.6f});
        bike->sceneObject().AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Child(*bike, "Front", {0.0f, 0.4f, 0.6f});
        Child(*bike, "Back", {0.0f, 0.4f, -0.6f});
        auto part = SceneObjectAt(Child(*bike, "Bell", {0.0f, 0.4f, 0.5f}));
        part->AddComponent<engine::SphereCollider>()->SetRadius(0.05f);
        damage = bike->sceneObject().AddComponent<Ridgefell::BikeDamage>();
        damage->DamagePart = {part};

        auto info = std::make_shared<Ridgefell::FallInfo>();
        info->Type = type;
        info->Velocity = {0.0f, 1.0f, 4.0f};
        info->RecoveryPos = {5.0f, 0.0f, 5.0f};
        fall->Init();
        fall->Arm({ride, rider.tourist, nullptr, Handle<Transform>::From(people), Handle<Transform>::From(bike), info,
                   motorcycle});
        fall->Tourist->RagdollTarget = rider.copy;
        rider.copy->transform().SetParent(people);
        Frames(1);
    }
    static Handle<engine::SceneObject> SceneObjectAt(Transform& transform) {
        return Handle<engine::SceneObject>::From(&transform.sceneObject());
    }
    void Frames(int count, float delta = 0.02f) {
        for (int i = 0; i < count; ++i) driver.Step(delta);
    }
    // Frames until the bike, picked up, is back on the tourist's seat (without a navigation mesh
    // the push to the track ends at once), at most `limit`.
    int FramesUntilBackOnTheSeat(float delta, int limit) {
        for (int i = 1; i <= limit; ++i) {
            driver.Step(delta);
            if (bike->parent() == seat) return i;
        }
        return -1;
    }
    // The reports of the fall itself; the ride, never started here, reports its own end with 0.
    std::vector<int> FallReports() const {
        std::vector<int> reports;
        for (int type : finished)
            if (type != 0) reports.push_back(type);
        return reports;
    }

    Handle<FallController> fall;
    Handle<Ridgefell::RideManager> ride;
    Transform* people = nullptr;
    Rider rider;
    Transform *seat = nullptr, *carry = nullptr, *bike = nullptr;
    Handle<Ridgefell::BikeDamage> damage;
    std::vector<int> finished;
};

TEST_F(FallControllerTest, TypeZeroArmsTheRagdollButNeverFalls) {
    Arm(0);
    fall->Fall();
    EXPECT_EQ(fall->currentFallIndex(), 0);
    EXPECT_FALSE(fall->Tourist->IsRagdoll());
    EXPECT_EQ(rider.tourist->transform().parent(), people);
    Frames(200);
    EXPECT_TRUE(finished.empty());
}

TEST_F(FallControllerTest, BigFallReportsAtThreeSecondsAndRecoversAfterTheRescue) {
    Arm(2);
    fall->Fall();
    EXPECT_TRUE(fall->Tourist->IsRagdoll());
    EXPECT_EQ(rider.tourist->transform().parent(), nullptr);
    EXPECT_EQ(bike->parent(), nullptr);
    EXPECT_FALSE(bike->sceneObject().GetComponent<engine::Rigidbody>()->isKinematic());
    const int bigFall = engine::LayerMask::NameToLayer("BigFall");
    EXPECT_EQ(rider.copy->layer(), bigFall);
    EXPECT_EQ(bike->sceneObject().layer(), bigFall);
    EXPECT_TRUE(ride->IsCheckPlayStopped);

    fall->Fall();  // a second fall during the ragdoll
    EXPECT_EQ(fall->currentFallIndex(), 0);
    Frames(149);
    EXPECT_TRUE(finished.empty());
    Frames(2);
    EXPECT_EQ(finished, std::vector<int>{2});
    EXPECT_TRUE(bike->sceneObject().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_FALSE(bike->sceneObject().GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(damage->isDamage());  // the big fall's first collision broke the bell off

    auto controller = fall->Tourist;
    fall->RescuedBigFallToRide(Handle<Transform>::From(bike));
    Frames(29);
    EXPECT_TRUE(controller);  // still blending out
    Frames(3);
    EXPECT_FALSE(controller);
    EXPECT_FALSE(rider.copy);
    // No navigation mesh: placed at the recovery point, and the bike back on the seat.
    EXPECT_TRUE(Near(rider.tourist->transform().position(), {5.0f, 0.0f, 5.0f}, 0.05f));
    EXPECT_EQ(bike->parent(), seat);
    EXPECT_TRUE(Near(bike->localPosition(), Vector3::zero));
}

TEST_F(FallControllerTest, SmallBikeFallReportsAtOneSecondAndBreaksNothing) {
    Arm(1);
    fall->Fall();
    EXPECT_EQ(rider.copy->layer(), engine::LayerMask::NameToLayer("SmallFall"));
    Frames(49);
    EXPECT_TRUE(finished.empty());
    Frames(2);
    EXPECT_EQ(finished, std::vector<int>{1});
    EXPECT_FALSE(bike->sceneObject().GetComponent<engine::Rigidbody>()->isKinematic());  // free until reached
    Frames(100);
    EXPECT_FALSE(damage->isDamage());

    fall->RescuedSamllFallToRide();
    EXPECT_TRUE(bike->sceneObject().GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(bike->sceneObject().layer(), engine::LayerMask::NameToLayer("SmallFall"));  // own layer kept
    fall->MoveToBike();  // the stand-up's walk comes too late: once per fall
    EXPECT_GT(FramesUntilBackOnTheSeat(0.02f, 100), 0);
    EXPECT_EQ(FallReports(), std::vector<int>{1});
}

TEST_F(FallControllerTest, MotorcycleSmallFallRecoversByItself) {
    Arm(1, true);
    auto controller = fall->Tourist;
    fall->Fall();
    Frames(149);
    EXPECT_TRUE(controller);  // lying, kept until the automatic recovery
    Frames(2 + 31);  // 3 s, then the 0.6 s blend-out
    EXPECT_FALSE(controller);
    EXPECT_GT(FramesUntilBackOnTheSeat(0.02f, 100), 0);
    EXPECT_TRUE(FallReports().empty());
}

TEST_F(FallControllerTest, PickUpTakesAboutTwoThirdsOfASecondAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 120.0f}) {
        Arm(1);
        fall->Fall();
        Frames(300);
        const Vector3 bikeAt = bike->position();
        // Face the bike's way already: the turn ends at once, reach and righting take 1/3 s each.
        Vector3 toBike = bikeAt - rider.tourist->transform().position();
        toBike.y = 0.0f;
        rider.tourist->transform().SetRotation(engine::Quaternion::LookRotation(toBike));
        fall->RescuedSamllFallToRide();
        const int frames = FramesUntilBackOnTheSeat(1.0f / fps, 1000);
        EXPECT_NEAR(frames / fps, 2.0f / 3.0f, 3.0f / fps) << fps;
        EXPECT_FALSE(rider.tourist->GetComponent<engine::FullBodyIK>()->enabled());
        EXPECT_NEAR(bike->localEulerAngles().x, 0.0f, 1e-3f);
        engine::Destroy(rider.tourist);
        engine::Destroy(rider.copy);
        Frames(1);
    }
}

TEST_F(FallControllerTest, WalkTargetIsTheNearerOfGripCentreAndBikeWithADetourBeyondSixtyDegrees) {
    struct Case {
        Vector3 front, back, bike, tourist, expected;
    };
    const Case cases[] = {
        // In line: the grip centre is nearer.
        {{0, 0.5f, 1}, {0, 0.5f, -1}, {0, 0, 0}, {0, 0.5f, 5}, {0, 0.5f, 0}},
        // Beside the bike, grip centre and origin more than 60° apart: 0.8 m beyond each.
        {{0, 1, 0.3f}, {0, 1, -0.3f}, {2, 0, 0}, {1, 0, 0}, {2.8f, 0, 0}},
        // Both in one place: no angle, no detour.
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Near(FallController::WalkTarget(c.front, c.back, c.bike, c.tourist), c.expected, 1e-4f));
}

TEST_F(FallControllerTest, ArmingAgainReplacesAnUnusedRagdoll) {
    Arm(0);
    auto first = fall->Tourist;
    auto firstCopy = rider.copy;
    fall->Arm({ride, rider.tourist, nullptr, Handle<Transform>::From(people), Handle<Transform>::From(bike),
               std::make_shared<Ridgefell::FallInfo>(), false});
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_FALSE(firstCopy);
    EXPECT_EQ(rider.tourist->GetComponents<Ridgefell::RagdollController>().size(), 1u);
}

}  // namespace
}  // namespace ride_test
