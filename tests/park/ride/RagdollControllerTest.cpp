// The ragdoll controller and its bones: the fall-speed clamp, the motorcycle rider's limbs, the
// follow's blend-in, the rest check's cap, the lying animation by facing, and the blend-out
// that ends with the end action and then the destruction.

#include <gtest/gtest.h>

#include <cmath>

#include "park/ride/RagdollController.h"
#include "park/ride/Rigidbone.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/physics/PhysicsWorld.h"
#include "tests/park/ride/RagdollFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsGround.h"
#include "tests/support/MathAssertions.h"

namespace ride_test {
namespace {

using engine::Handle;
using engine::LogLevel;
using engine::Rigidbody;
using engine::Vector3;
using engine::testing_support::Near;
using Ridgefell::RagdollController;
using Ridgefell::Rigidbone;

// Checks how a tourist hands its motion to a physics copy and takes it back. The controller wakes
// the copy's bodies with a start velocity, blends the tourist's IK towards the copy's bones, picks
// a lying animation once the copy rests or time runs out, and then blends out. Tests count frames
// of 1/60 s, so expected weights and moments follow from frame numbers. Several tests switch
// gravity off to keep velocities exact.
class RagdollControllerTest : public engine_test::EngineTest {
protected:
    RagdollControllerTest() { engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f}); }

    // The copy and the motorcycle flag are set before the first frame, because in that frame the
    // controller sets up its IK and the copy's bodies become kinematic. Gravity has to be chosen
    // earlier still if that frame should run without it.
    Handle<RagdollController> Prepared(bool motorcycle = false) {
        rider = MakeRider({0.0f, 0.0f, 0.0f});
        auto controller = rider.tourist->AddComponent<RagdollController>();
        controller->RagdollTarget = rider.copy;
        controller->IsMotorcycle = motorcycle;
        Frames(1);
        return controller;
    }
    void Frames(int count, float delta = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) driver.Step(delta);
    }
    // Returns the first body with that name, or an empty handle when no bone matches.
    Handle<Rigidbody> BodyOf(const std::string& bone) {
        for (auto& body : rider.copy->GetComponentsInChildren<Rigidbody>())
            if (body->name() == bone) return body;
        return {};
    }
    Rider rider;
};

TEST_F(RagdollControllerTest, FallSpeedAboveTwentyIsClampedAndLoggedPerBone) {
    struct Case {
        Vector3 velocity;
        Vector3 expected;
        bool logged;
    };
    // The clamp scales the whole vector and so keeps its direction: length 25 gives a factor of 20
    // / 25 = 0.8, turning 15 and 20 into 12 and 16.
    const Case cases[] = {
        {{15.0f, 20.0f, 0.0f}, {12.0f, 16.0f, 0.0f}, true},  // length 25
        {{0.0f, 0.0f, 20.0f}, {0.0f, 0.0f, 20.0f}, false},   // exactly 20 passes
        {{3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}, false},
    };
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    rider = MakeRider(Vector3::zero);
    Frames(1);
    for (const auto& c : cases) {
        engine::LogCapture log;
        std::vector<Rigidbone> bones;
        for (auto& body : rider.copy->GetComponentsInChildren<Rigidbody>()) {
            // Made kinematic first, so that the check below proves WakeUp itself frees the body.
            body->SetIsKinematic(true);
            bones.emplace_back(body, false);
        }
        for (auto& bone : bones) bone.WakeUp(c.velocity);
        for (auto& bone : bones) {
            EXPECT_FALSE(bone.r->isKinematic());
            EXPECT_TRUE(Near(bone.r->velocity(), c.expected, 1e-3f)) << bone.r->name();
        }
        const auto messages = log.Messages(LogLevel::Info);
        const auto clampLines = std::count_if(messages.begin(), messages.end(), [](const std::string& line) {
            return line.find("摔倒速度太快，请修改FallPointConfig") != std::string::npos;
        });
        // One line per bone: the fixture's skeleton has 18 bodies, so the fast case logs 18 lines
        // and the others none.
        EXPECT_EQ(clampLines, c.logged ? static_cast<long>(bones.size()) : 0L);
        if (c.logged) {
            // The message reports the velocity as passed in, before clamping.
            EXPECT_EQ(messages.front(), "<color=#FFE900>摔倒速度太快，请修改FallPointConfig   (15.00, 20.00, 0.00) </color>");
        }
    }
}

TEST_F(RagdollControllerTest, MotorcycleRiderThrowsTheLeftUpperLimbsTheOtherWay) {
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    auto controller = Prepared(true);
    controller->EnableRagdoll({0.0f, 0.0f, 5.0f});
    // The left foot, hand and shoulder are not in this list and keep the forward direction, as
    // does the whole right side. No frame runs after EnableRagdoll, so the velocities are read
    // before joints can change them.
    const char* reversed[] = {"mixamorig:LeftUpLeg", "mixamorig:LeftLeg", "mixamorig:LeftArm", "mixamorig:LeftForeArm"};
    for (auto& body : rider.copy->GetComponentsInChildren<Rigidbody>()) {
        const bool flips = std::find_if(std::begin(reversed), std::end(reversed), [&](const char* name) {
                               return body->name() == name;
                           }) != std::end(reversed);
        EXPECT_FLOAT_EQ(body->velocity().z, flips ? -5.0f : 5.0f) << body->name();
    }
}

TEST_F(RagdollControllerTest, FollowBlendsInOverHalfASecondWhileTheCopyFalls) {
    auto controller = Prepared();
    auto ik = rider.tourist->GetComponent<engine::FullBodyIK>();
    ASSERT_TRUE(ik);  // added on the first frame
    EXPECT_FLOAT_EQ(ik->solverWeight, 0.0f);
    EXPECT_TRUE(BodyOf("mixamorig:Hips")->isKinematic());

    controller->EnableRagdoll({0.0f, 0.0f, 2.0f});
    EXPECT_TRUE(controller->IsRagdoll());
    EXPECT_EQ(rider.copy->transform().parent(), nullptr);
    EXPECT_FALSE(rider.animator->enabled());
    EXPECT_FLOAT_EQ(ik->solverWeight, 1.0f);
    // 15 frames are 0.25 s, half of the 0.5 s blend, hence a weight near 0.5.
    Frames(15);
    EXPECT_NEAR(ik->leftHandEffector.positionWeight, 0.5f, 0.05f);
    // 29 of 30 blend frames give about 0.967, just above the 0.95 bound.
    Frames(14);  // 29 frames: the last blend step below 1
    EXPECT_GT(ik->leftHandEffector.positionWeight, 0.95f);
    EXPECT_GT(ik->bodyEffector.rotationWeight, 0.95f);
    // The effectors sit on the copy's bones and the root follows its pelvis.
    auto hand = rider.copy->transform().Find("Root/Model/Tourist/mixamorig:Hips/mixamorig:Spine/mixamorig:Spine1/"
                                             "mixamorig:Spine2/mixamorig:LeftShoulder/mixamorig:LeftArm/"
                                             "mixamorig:LeftForeArm/mixamorig:LeftHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Near(ik->leftHandEffector.position, hand->position()));
    // At 2 units per second, 29 frames carry the copy nearly 1 unit, so 0.2 is a loose bound that
    // still proves the root moves along.
    EXPECT_GT(rider.tourist->transform().position().z, 0.2f);
}

TEST_F(RagdollControllerTest, CopyThatNeverRestsLiesDownFiveSecondsAfterTheBlendIn) {
    engine::PhysicsWorld::SetGravity(Vector3::zero);
    auto controller = Prepared();
    controller->EnableRagdoll({0.0f, 0.0f, 3.0f});  // drifts on for ever
    // 30 frames of blend-in plus 300 frames of waiting put the cap at frame 330. This stops at
    // 324, and the 12 frames below go on to 336, so the switch is pinned to within six frames
    // either way.
    Frames(30 + 5 * 60 - 6);
    EXPECT_EQ(rider.animator->currentStateName(), "Ride");
    EXPECT_TRUE(controller->IsRagdoll());
    Frames(12);
    EXPECT_NE(rider.animator->currentStateName(), "Ride");
    EXPECT_TRUE(rider.animator->enabled());
    EXPECT_FALSE(rider.copy->activeSelf());  // blending out
    // Just over a second later the blend-out has ended and the ragdoll state with it. Unlike a
    // disable that asks for destruction, this path leaves the controller in place.
    Frames(61);
    EXPECT_FALSE(controller->IsRagdoll());
    EXPECT_TRUE(controller);  // kept
}

TEST_F(RagdollControllerTest, CopyThatComesToRestOnTheGroundLiesDownBeforeTheCap) {
    testing_support::MakeGround();
    auto controller = Prepared();
    controller->EnableRagdoll(Vector3::zero);
    // 240 frames end well before the cap at 330, so the change of animation must come from the
    // copy having come to rest.
    Frames(4 * 60);
    EXPECT_NE(rider.animator->currentStateName(), "Ride");
}

TEST_F(RagdollControllerTest, LyingAnimationFollowsTheFacing) {
    struct Case {
        engine::Vector3 euler;
        const char* state;
    };
    // Of these three poses just the -90 pitch gives "Lie"; the upright pose shares "TumbleIdle"
    // with +90.
    const Case cases[] = {{{-90.0f, 0.0f, 0.0f}, "Lie"}, {{90.0f, 0.0f, 0.0f}, "TumbleIdle"}, {{0.0f, 0.0f, 0.0f}, "TumbleIdle"}};
    auto controller = Prepared();
    for (const auto& c : cases) {
        rider.tourist->transform().SetEulerAngles(c.euler);
        // EnableRagdoll was never called here, so the copy must stay active, and one controller
        // can serve all three cases in turn.
        controller->SwitchToAnimation(1.0f);  // outside ragdoll state: only the animation
        EXPECT_EQ(rider.animator->currentStateName(), c.state);
        EXPECT_FALSE(controller->IsRagdoll());
        EXPECT_TRUE(rider.copy->activeSelf());
    }
}

TEST_F(RagdollControllerTest, DisableWithDestroyCallsTheEndActionThenRemovesCopyAndController) {
    auto controller = Prepared();
    auto ik = rider.tourist->GetComponent<engine::FullBodyIK>();
    controller->EnableRagdoll(Vector3::zero);
    // 40 frames go past the 30-frame blend-in, so the blend-out starts from full weights.
    Frames(40);
    std::vector<std::string> order;
    // The action records whether controller and copy still exist at the moment it runs, which
    // proves it comes before the destruction. It captures locals by reference, so it has to run
    // before this test returns.
    controller->DisableRagdoll(0.6f, [&] {
        order.push_back(std::string("end; controller ") + (controller ? "alive" : "gone") + ", copy " +
                        (rider.copy ? "alive" : "gone"));
    }, true);
    EXPECT_FALSE(rider.copy->activeSelf());
    Frames(30);  // 0.5 s
    EXPECT_TRUE(order.empty());
    // 0.5 s of the 0.6 s blend-out have passed, leaving 1 - 0.5 / 0.6 = 1/6 of the weight.
    EXPECT_NEAR(ik->leftFootEffector.positionWeight, 1.0f / 6.0f, 0.05f);
    // 38 frames in total are about 0.63 s, just past the end of the blend-out.
    Frames(8);
    ASSERT_EQ(order, std::vector<std::string>{"end; controller alive, copy alive"});
    EXPECT_FALSE(controller);
    EXPECT_FALSE(rider.copy);
    // The IK component outlives the controller on the tourist, so it must be left disabled with
    // zero weights, or it could go on pulling the limbs against the animator.
    EXPECT_FALSE(ik->enabled());
    EXPECT_FLOAT_EQ(ik->leftFootEffector.positionWeight, 0.0f);
    EXPECT_FLOAT_EQ(ik->solverWeight, 0.0f);
    EXPECT_TRUE(rider.animator->enabled());
}

}  // namespace
}  // namespace ride_test
