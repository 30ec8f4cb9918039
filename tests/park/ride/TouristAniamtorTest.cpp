// The tourist's hand grips: finding the grip points, pinning the hands in the IK pass, the
// per-frame raise in the push-bike states and closing back onto the animated pose.

#include <gtest/gtest.h>

#include "park/ride/TouristAniamtor.h"
#include "park/ride/TouristIkPoint.h"
#include "platform/animation/Animator.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::HumanBodyBones;
using engine::Vector3;
using Ridgefell::TouristAniamtor;
using engine::testing_support::Near;

// Builds a tourist by hand, with two hand bones under an arm and a bike carrying two grip points,
// and compares hand positions after stepped frames. The animated pose and the grips lie far apart:
// the left hand rests at (-0.3, 1, 0.2) in the world while Front is at (-0.2, 0.9, 1.5). Each
// check can therefore tell a pinned hand from an animated one. Pinning is compared in world space,
// and a return to the animated pose in local space.
class TouristAniamtorTest : public engine_test::EngineTest {
protected:
    TouristAniamtorTest() {
        engine::RegisterAnimationSceneTypes();
        tourist = engine::SceneObject::Create("Tourist");
        auto arm = Child(tourist->transform(), "Arm", {0, 1, 0});
        leftHand = Child(*arm, "LeftHand", {-0.3f, 0, 0.2f});
        rightHand = Child(*arm, "RightHand", {0.3f, 0, 0.2f});
        auto bike = Child(tourist->transform(), "Bike", {0, 0, 1});
        front = Child(*bike, "Front", {-0.2f, 0.9f, 0.5f});
        back = Child(*bike, "Back", {0.2f, 0.9f, -0.5f});
        front->sceneObject().AddComponent<Ridgefell::TouristIkPoint>();
        back->sceneObject().AddComponent<Ridgefell::TouristIkPoint>();
        animator = tourist->AddComponent<engine::Animator>();
        animator->SetStates({"NormalIdle", "PushBikeWalk"});
        // The grips act on the bones registered here, so both hands have to be mapped for pinning
        // to show.
        animator->SetBone(HumanBodyBones::LeftHand, leftHand);
        animator->SetBone(HumanBodyBones::RightHand, rightHand);
        grips = tourist->AddComponent<TouristAniamtor>();
    }

    static engine::Transform* Child(engine::Transform& parent, const char* name, Vector3 local) {
        auto child = engine::SceneObject::Create(name);
        child->transform().SetParent(&parent, false);
        child->transform().SetLocalPosition(local);
        return &child->transform();
    }

    engine::Handle<engine::SceneObject> tourist;
    // Plain pointers without initial values; the constructor sets all four, and the scene objects
    // own the transforms.
    engine::Transform *leftHand, *rightHand, *front, *back;
    engine::Handle<engine::Animator> animator;
    engine::Handle<TouristAniamtor> grips;
};

TEST_F(TouristAniamtorTest, OpenGripsPinTheHandsAndRaiseThemOncePerFrameInPushBikeStates) {
    // Finds the active grip points and opens the grips in one call. The left hand goes to Front
    // and the right hand to Back.
    grips->AddIkPoint();
    ASSERT_TRUE(grips->IsOpenIK());
    driver.Step(0.02f);
    // Normal idle: pinned, not raised.
    EXPECT_TRUE(Near(leftHand->position(), front->position(), 1e-5f));
    EXPECT_TRUE(Near(rightHand->position(), back->position(), 1e-5f));

    animator->Play("PushBikeWalk");
    // Five frames, because a raise that piled up would reach 0.5. The hands are placed anew in
    // each frame, so the offset stays at 0.1.
    for (int frame = 0; frame < 5; ++frame) driver.Step(0.02f);
    EXPECT_TRUE(Near(leftHand->position(), front->position() + Vector3(0, 0.1f, 0), 1e-5f));
    EXPECT_TRUE(Near(rightHand->position(), back->position() + Vector3(0, 0.1f, 0), 1e-5f));
}

TEST_F(TouristAniamtorTest, ClosingRestoresTheAnimatedPoseAndClosedGripsLeaveTheBonesAlone) {
    grips->AddIkPoint();
    animator->Play("PushBikeWalk");
    driver.Step(0.02f);
    // Takes effect at once: the local pose is back without another frame being stepped.
    grips->SetOpenIk(false);
    EXPECT_TRUE(Near(leftHand->localPosition(), Vector3(-0.3f, 0, 0.2f), 1e-6f));
    EXPECT_TRUE(Near(rightHand->localPosition(), Vector3(0.3f, 0, 0.2f), 1e-6f));

    leftHand->SetLocalPosition({1, 2, 3});
    // The grips are already closed, so this call must not restore anything; a pose set in between
    // has to survive it.
    grips->SetOpenIk(false);
    EXPECT_TRUE(Near(leftHand->localPosition(), Vector3(1, 2, 3), 1e-6f));
    driver.Step(0.02f);  // closed grips: the animation alone places the hands
    EXPECT_TRUE(Near(leftHand->localPosition(), Vector3(-0.3f, 0, 0.2f), 1e-6f));
}

TEST_F(TouristAniamtorTest, TooFewActiveGripPointsAreReportedAndPinNothing) {
    // Leaves a single active grip point, and an inactive one does not count towards the two that
    // are needed.
    back->sceneObject().SetActive(false);
    engine::LogCapture log;
    grips->AddIkPoint();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "AddIkPoint 错误  Tourist"));
    EXPECT_FALSE(grips->IsOpenIK());

    // Setting one target by hand and forcing the grips open gets past the search, so only the
    // check for both points can hold the hands back. Even the left hand, which has its target,
    // stays in the animated pose.
    grips->LeftHand = engine::Handle<engine::Transform>::From(front);
    grips->SetOpenIk(true);  // one point missing: neither the IK pass nor the raise acts
    animator->Play("PushBikeWalk");
    driver.Step(0.02f);
    EXPECT_TRUE(Near(leftHand->localPosition(), Vector3(-0.3f, 0, 0.2f), 1e-6f));
}

}  // namespace
