// Animator controllers as assets, override controllers made from them, and animators given one.

#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::AnimatorController;
using engine::AnimatorOverrideController;

framework::AssetDocument Document(const char* type, const char* text) {
    return {"Assets/Rider.controller", type, nlohmann::json::parse(text)};
}

// "Ride" is listed first, which makes it the state an animator starts in. It has no clip entry,
// while "Collision" has a length and an event.
constexpr const char* kRider = R"({
    "states": ["Ride", "Collision"],
    "clips": [{"state": "Collision", "length": 0.75, "events": [{"time": 0.5, "function": "Hit"}]}],
    "transitions": [{"from": "Collision", "to": "Ride", "parameter": "done", "mode": "if"}]})";

class AnimatorControllerTest : public engine_test::EngineTest {
protected:
    AnimatorControllerTest() { engine::RegisterAnimationSceneTypes(); }
};

TEST_F(AnimatorControllerTest, AnAssetGivesStatesClipsAndTransitionsAndOtherAssetsGiveNone) {
    const auto controller = AnimatorController::FromDocument(Document("AnimatorController", kRider));
    ASSERT_TRUE(controller);
    EXPECT_EQ(controller->states, (std::vector<std::string>{"Ride", "Collision"}));
    ASSERT_EQ(controller->clips.size(), 1u);
    EXPECT_FLOAT_EQ(controller->clips[0].length, 0.75f);
    EXPECT_EQ(controller->clips[0].events[0].function, "Hit");
    ASSERT_EQ(controller->transitions.size(), 1u);
    EXPECT_EQ(controller->transitions[0].to, "Ride");
    // The document's type decides, not its content: the same text under another type gives null.
    EXPECT_FALSE(AnimatorController::FromDocument(Document("Prefab", kRider)));

    engine::LogCapture log;
    // One clip lacks its state and the other its length. Neither is kept, but the list of states
    // survives, so the caller still gets a controller, along with a warning that names the asset's
    // path.
    const auto damaged = AnimatorController::FromDocument(
        Document("AnimatorController", R"({"states": ["Ride"], "clips": [{"length": 2}, {"state": "Ride"}]})"));
    EXPECT_EQ(damaged->states.size(), 1u);
    EXPECT_TRUE(damaged->clips.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Assets/Rider.controller: animator controller could not be read"));
}

TEST_F(AnimatorControllerTest, AnOverrideStartsAsACopyOfItsOriginalAndAnimatorsCopyWhatTheyAreGiven) {
    const auto original = AnimatorController::FromDocument(Document("AnimatorController", kRider));
    const auto overrides = std::make_shared<AnimatorOverrideController>(original);
    EXPECT_EQ(overrides->runtimeAnimatorController(), original);
    EXPECT_EQ(overrides->states, original->states);

    auto animator = engine::SceneObject::Create("Root")->AddComponent<engine::Animator>();
    // A state of the animator's own is set first to show that a controller replaces the states and
    // does not add to them: "Idle" is gone afterwards and "Ride" is current.
    animator->SetStates({"Idle"});
    animator->SetRuntimeAnimatorController(overrides);
    EXPECT_EQ(animator->runtimeAnimatorController(), overrides);
    EXPECT_EQ(animator->currentStateName(), "Ride");
    EXPECT_FALSE(animator->HasState("Idle"));
    animator->Play("Collision");
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).length, 0.75f);
    // The "if" transition out of "Collision" waits for "done" to be true. The step then moves the
    // animator on to "Ride".
    animator->SetBool("done", true);
    driver.Step(0.1f);
    EXPECT_EQ(animator->currentStateName(), "Ride");

    // The animator works on its own copy of the clips, so giving "Collision" 3 seconds here must
    // leave the asset at 0.75. Otherwise one animator would change the clip for others using the
    // same controller.
    animator->SetClip("Collision", 3.0f, {});
    EXPECT_FLOAT_EQ(original->clips[0].length, 0.75f);
    // Null is accepted as a controller and empties the clips. An override made from no original
    // likewise has no states.
    animator->SetRuntimeAnimatorController(nullptr);
    EXPECT_TRUE(animator->animationClips().empty());
    EXPECT_TRUE(std::make_shared<AnimatorOverrideController>(nullptr)->states.empty());
}

}  // namespace
