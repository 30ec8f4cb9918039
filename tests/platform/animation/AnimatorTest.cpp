// The animator's states on layer 0.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

// This test has no fixture, so it resets the engine itself, before its first object and again at
// the end, to keep its state apart from other tests.
TEST(Animator, PlaysKnownStatesOnLayerZeroOnly) {
    engine::ResetEngine();
    auto animator = engine::SceneObject::Create("Staff")->AddComponent<engine::Animator>();
    EXPECT_EQ(animator->currentStateName(), "");
    // The first state in the list becomes current at once, without a call to Play. Before that the
    // name is empty.
    animator->SetStates({"Idle", "Walk"});
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->Play("Walk");
    EXPECT_EQ(animator->currentStateName(), "Walk");

    engine::LogCapture log;
    // Both refused calls log a warning and change nothing. "Idle" is a known state, so it is the
    // layer number alone that stops the second call.
    animator->Play("Fly");
    animator->Play("Idle", 1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "state Fly could not be found"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "layer 1 does not exist"));
    engine::ResetEngine();
}

}  // namespace

namespace {

using engine::Animator;
using engine::AvatarIKGoal;
using engine::HumanBodyBones;

class AnimatorFrameTest : public engine_test::EngineTest {
protected:
    AnimatorFrameTest() {
        engine::RegisterAnimationSceneTypes();
        object = engine::SceneObject::Create("Tourist");
        animator = object->AddComponent<Animator>();
        animator->SetStates({"Idle", "Walk", "StandUp"});
        // Event times are fractions of the clip, not seconds: 0.5 of a 2 second clip falls 1
        // second after the state starts.
        animator->SetClip("StandUp", 2.0f, {{0.5f, "Halfway"}});
    }
    engine::Handle<engine::SceneObject> object;
    engine::Handle<Animator> animator;
};

TEST_F(AnimatorFrameTest, StatesPlayByNameOrHashWithTheirClipLengthsAndTime) {
    // The last argument is a normalized start time, so the state begins a quarter of the way
    // through its clip.
    animator->Play(Animator::StringToHash("StandUp"), 0, 0.25f);
    auto info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("StandUp"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.25f);
    EXPECT_FLOAT_EQ(info.length, 2.0f);
    animator->SetSpeed(2.0f);
    driver.Step(0.5f);  // 0.5 s × 2 over a 2 s clip
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f);

    // Clips come in the order of the states. "Idle" was given no clip, so it reports the default
    // length of 1 second.
    const auto clips = animator->animationClips();
    ASSERT_EQ(clips.size(), 3u);
    EXPECT_EQ(clips[2].name, "StandUp");
    EXPECT_FLOAT_EQ(clips[0].length, 1.0f);

    // The target state is current as soon as the cross-fade begins, while the transition flag
    // stays up for the 0.2 second fade. A step of 0.25 seconds outlasts it.
    animator->CrossFadeInFixedTime("Walk", 0.2f);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_TRUE(animator->IsInTransition(0));
    driver.Step(0.25f);
    EXPECT_FALSE(animator->IsInTransition(0));
}

TEST_F(AnimatorFrameTest, EventsCallMembersByNameOnceAndTransitionsFollowParameters) {
    class Listener : public engine::Component {};
    auto listener = object->AddComponent<Listener>();
    int halfway = 0;
    listener->RegisterMethod("Halfway", [&] { ++halfway; });
    std::vector<std::string> entered;
    animator->AddStateBehaviour("Walk", [&](Animator& owner) { entered.push_back(owner.currentStateName()); });
    animator->AddTransition({"StandUp", "Walk", "Ready", "if", 0.0f});
    animator->AddTransition({"Walk", "Idle", "Speed", "less", 0.5f});

    // "Speed" is raised above 0.5 before anything plays, so the "less" transition does not carry
    // the animator from "Walk" straight on to "Idle".
    animator->SetFloat("Speed", 1.0f);
    animator->Play("StandUp");
    driver.Step(0.9f);
    EXPECT_EQ(halfway, 0);
    // The first step reached 0.9 / 2 = 0.45, short of the event at 0.5. This one reaches 0.55 and
    // fires it, and the next reaches 0.65 and must not fire it again.
    driver.Step(0.2f);
    driver.Step(0.2f);
    EXPECT_EQ(halfway, 1);
    EXPECT_EQ(animator->currentStateName(), "StandUp");
    animator->SetBool("Ready", true);
    driver.Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    EXPECT_EQ(entered, (std::vector<std::string>{"Walk"}));
    animator->SetFloat("Speed", 0.2f);
    driver.Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorFrameTest, BonesReturnToTheirAnimatedPoseEachFrameAndIkGoalsMoveTheHands) {
    auto hand = engine::SceneObject::Create("Hand");
    hand->transform().SetParent(&object->transform(), false);
    // The hand is placed before it is registered as a bone, because this is the pose that later
    // frames bring it back to, whatever has moved it in between.
    hand->transform().SetLocalPosition({0.3f, 1.0f, 0.0f});
    animator->SetBone(HumanBodyBones::RightHand, &hand->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::RightHand), &hand->transform());
    EXPECT_EQ(animator->GetBoneTransform(HumanBodyBones::LeftHand), nullptr);

    hand->transform().SetLocalPosition({5, 5, 5});
    driver.Step(0.1f);
    EXPECT_FLOAT_EQ(hand->transform().localPosition().x, 0.3f);

    // The goal is set inside the IK pass, since weights last for one pass and fall back to 0
    // afterwards. Weight 0.5 puts the hand halfway between its pose and the goal: (0.3 + 2) / 2 =
    // 1.15.
    animator->ikPass().AddListener([&](int layer) {
        EXPECT_EQ(layer, 0);
        animator->SetIKPosition(AvatarIKGoal::RightHand, {2, 2, 2});
        animator->SetIKPositionWeight(AvatarIKGoal::RightHand, 0.5f);
    });
    driver.Step(0.1f);
    EXPECT_FLOAT_EQ(hand->transform().position().x, 1.15f);
    EXPECT_FLOAT_EQ(animator->GetIKPositionWeight(AvatarIKGoal::RightHand), 0.0f);  // per pass
}

}  // namespace
