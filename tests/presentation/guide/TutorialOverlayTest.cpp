/*
 * Tests a tutorial overlay that blocks the game's buttons except where a highlight opens a hole in
 * its mask. A singleton manager builds the overlay from scene data in Init, ShowHints sets the
 * targets by path, and Show and Hide switch the blocking. Pointing hints wait for their own
 * target, place a hand on it and report taps. The fixture's two buttons record their names in
 * `clicks`, so a test can tell which button a tap reached, if it reached one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "presentation/guide/GuideHintUITargetAnimat.h"
#include "presentation/guide/GuideHintUiTarget.h"
#include "presentation/guide/GuideObjectManager.h"
#include "presentation/guide/GuideTargetHand.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;
using Vostra::GuideObjectManager;

// The overlay: a canvas drawn over the game's (sorting order 10) covered by the mask.
constexpr const char* kOverlay = R"({"$type": "SceneObject", "name": "Overlay",
  "components": [{"type": "engine::Canvas", "fields": {"sortingOrder": 10}}, {"type": "engine::GraphicRaycaster"},
                 {"type": "Vostra::GuideCanvas", "fields": {"Mask": {"$object": "Overlay/Mask"},
                                                            "rootTransform": {"$object": "Overlay/Highlights"}}}],
  "children": [{"name": "Mask", "components": [
      {"type": "engine::RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {"type": "Vostra::GuideMask"}]},
    {"name": "Highlights", "components": [
      {"type": "engine::RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]},
    {"name": "Hints", "components": [
      {"type": "engine::RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}]})";
// InitOverlay gives this to the guide canvas as the template for its highlights.
constexpr const char* kHighlight = R"({"$type": "SceneObject", "name": "Highlight",
  "components": [{"type": "GuideHighlight"}], "children": [{"name": "Mask", "components": [{"type": "engine::Image"}]}]})";

class TutorialOverlayTest : public ui_test::UiTest {
protected:
    TutorialOverlayTest() {
        Ridgefell::RegisterPresentationSceneTypes();
        // The buttons are found by path, such as Canvas/Shop. Offsets count from the canvas centre
        // at (500, 250), so Shop is tapped at (300, 250) and Quit at (700, 250).
        shop = AddButton("Shop", {-200, 0});
        quit = AddButton("Quit", {200, 0});
    }
    engine::Handle<engine::Button> AddButton(const std::string& name, const Vector2& at) {
        auto graphic = AddGraphic(name, at, {100, 100});
        auto button = graphic->sceneObject().AddComponent<engine::Button>();
        // `name` is captured by value because the listener outlives the call that the reference
        // parameter belongs to.
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    void InitOverlay() {
        auto& manager = GuideObjectManager::GetInstance();
        // The template can only be set after Init, since the guide canvas does not exist before
        // it.
        manager.Init(framework::AssetFiles::Parse("Assets/UI/GuideCanvas", kOverlay));
        manager.guideCanvas()->template_ = framework::AssetFiles::Parse("Assets/UI/GuideHighlight", kHighlight);
    }
    void Tap(const Vector2& at) { Swipe(0, at, {}); }
    void Wait(float seconds) {
        // Summing 0.02 is inexact, so a wait can take one step more than the division suggests.
        // The checks leave room for that.
        for (float t = 0; t < seconds; t += 0.02f) driver.Step(0.02f);
    }

    engine::Handle<engine::Button> shop, quit;
    std::vector<std::string> clicks;
};

TEST_F(TutorialOverlayTest, TapsReachOnlyTheHighlightedTargetWhileTheMaskBlocks) {
    InitOverlay();
    auto& manager = GuideObjectManager::GetInstance();
    ASSERT_TRUE(manager.guideCanvas());
    // The scene data calls the object Overlay; the manager gives it this name.
    EXPECT_EQ(manager.guideCanvas()->name(), "GuideCanvas");
    // The list is split at the bars. Of its pieces only Canvas/Shop leads to an object; the
    // unknown path and the empty end are passed over without a highlight.
    manager.ShowHints("Canvas/Shop|Canvas/Nowhere|", {});
    manager.Show();
    EXPECT_EQ(manager.guideCanvas()->highlights().size(), 1u);
    Wait(0.3f);  // the hole has shrunk onto the button

    Tap({300, 250});  // Shop, inside the hole
    Tap({700, 250});  // Quit, under the mask
    EXPECT_EQ(clicks, std::vector<std::string>{"Shop"});
    manager.Hide();
    // With the overlay hidden the same tap on Quit goes through, so it was the mask that held it
    // back before.
    Tap({700, 250});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Shop", "Quit"}));

    manager.Show();
    // Clearing the targets does not lift the mask. It now covers everything, so even Shop is out
    // of reach and the count stays at two.
    manager.ClearHints();
    Tap({300, 250});  // no hole any more
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(TutorialOverlayTest, BeforeInitEveryCallLogsAndAWorldTargetNeedsAPointingHint) {
    engine::LogCapture log;
    // The manager is a singleton, so this test depends on it holding no guide canvas at this
    // point.
    auto& manager = GuideObjectManager::GetInstance();
    manager.ShowHints("Canvas/Shop", {});
    manager.Show();
    // One error from each of the two calls; neither goes on without a canvas.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_guideCanvas为null, 请先初始化GuideObjectManager"));

    InitOverlay();
    // The path is valid, but the object is a plain scene object outside the canvas. Without a hint
    // object to point at it, no highlight is made and a warning names it.
    engine::SceneObject::Create("Bike");
    manager.ShowHints("Bike", {});
    EXPECT_TRUE(manager.guideCanvas()->highlights().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Bike"));
}

TEST_F(TutorialOverlayTest, APointingHintFindsItsTargetAndItsHandReportsTaps) {
    InitOverlay();
    auto hintObject = engine::SceneObject::Create("Hint");
    hintObject->SetActive(false);  // wakes once its parts are set
    hintObject->AddComponent<engine::RectTransform>();
    auto put = engine::SceneObject::Create("Put");
    put->transform().SetParent(&hintObject->transform(), false);
    put->AddComponent<engine::RectTransform>();
    auto handObject = engine::SceneObject::Create("Hand");
    handObject->transform().SetParent(&hintObject->transform(), false);
    auto hand = handObject->AddComponent<engine::Image>();
    auto hint = hintObject->AddComponent<Vostra::GuideHintUiTarget>();
    hint->put = put;
    hint->handImage = hand;
    // The hint's own target differs from the highlighted one, Canvas/Shop, and does not exist yet,
    // so the hint has to wait for it.
    hint->targetPath = "Canvas/Later";
    hintObject->SetActive(true);
    int taps = 0;
    hint->SetClickAction([&] { ++taps; });
    GuideObjectManager::GetInstance().ShowHints("Canvas/Shop", hintObject);
    Wait(0.1f);
    EXPECT_FALSE(handObject->activeSelf());  // no target yet
    // The hint keeps looking for its target and finds the button once it appears. It sits exactly
    // where Shop is, so the tap at (300, 250) falls on the hand there.
    AddButton("Later", {-200, 0});
    Wait(0.1f);
    EXPECT_TRUE(handObject->activeSelf());
    EXPECT_FALSE(put->activeSelf());  // before its delay
    // The hand shows as soon as the target is found, while `put` follows after a delay that has
    // passed by the end of this wait.
    Wait(0.3f);
    EXPECT_TRUE(put->activeSelf());
    // The hand has taken on the target's 100 x 100 size, so it covers the whole button.
    EXPECT_EQ(hand->rectTransform()->rect().size(), (Vector2{100, 100}));
    Tap({300, 250});
    EXPECT_EQ(taps, 1);
}

TEST_F(TutorialOverlayTest, APointingHintFromSceneDataTakesItsChildHand) {
    InitOverlay();
    // Here the references to `put` and the hand come from the data, so the hint needs no inactive
    // phase while its parts are assigned. With a putDelay of 0, `put` does not have to be waited
    // for.
    const auto asset = framework::AssetFiles::Parse("Assets/UI/ShopHint", R"({"$type": "Prefab", "name": "ShopHint",
      "components": [{"type": "engine::RectTransform"},
        {"type": "Vostra::GuideHintUiTarget", "fields": {"targetPath": "Canvas/Shop", "putDelay": 0,
                                                         "put": {"$object": "ShopHint/Put"}, "handImage": {"$object": "ShopHint/Hand"}}}],
      "children": [{"name": "Put", "components": [{"type": "engine::RectTransform"}]},
                   {"name": "Hand", "components": [{"type": "engine::Image"}]}]})");
    const auto hintObject = framework::SceneFile::Instantiate(*asset);
    int taps = 0;
    hintObject->GetComponent<Vostra::GuideHintUiTarget>()->SetClickAction([&] { ++taps; });
    GuideObjectManager::GetInstance().ShowHints("Canvas/Shop", hintObject);
    Wait(0.2f);
    EXPECT_TRUE(hintObject->transform().Find("Hand")->sceneObject().activeSelf());
    Tap({300, 250});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(clicks.empty());  // the hand over the button takes the tap
}

TEST_F(TutorialOverlayTest, AnAnimatedHintShowsAgainAfterItIsEnabledAgain) {
    auto hintObject = engine::SceneObject::Create("Animated");
    hintObject->transform().SetParent(&canvasObject->transform(), false);
    hintObject->AddComponent<engine::RectTransform>();
    hintObject->SetActive(false);
    auto part = [&](const char* name) {
        auto object = engine::SceneObject::Create(name);
        object->transform().SetParent(&hintObject->transform(), false);
        object->AddComponent<engine::RectTransform>();
        return object;
    };
    // The component is added while its object is inactive, so it does not start before its parts,
    // path and options are set.
    auto hint = hintObject->AddComponent<Vostra::GuideHintUITargetAnimat>();
    hint->put = part("Put");
    hint->hand = part("Hand");
    hint->mask = part("Mask");
    hint->targetPath = "Canvas/Shop";
    hint->showHint = hint->showMask = true;
    hint->maskSize = 2;
    hintObject->SetActive(true);
    // The second round repeats the checks after a disable and enable, so anything left over from
    // the first showing would make it fail.
    for (int round = 0; round < 2; ++round) {
        Wait(0.1f);
        EXPECT_TRUE(hint->put->activeSelf() && hint->hand->activeSelf() && hint->mask->activeSelf()) << round;
        // Canvas/Shop lies 200 left of the centre at (500, 250), which gives (300, 250).
        EXPECT_EQ(engine::Vector2(hint->put->transform().position()), (Vector2{300, 250}));
        // The mask needs time to reach its final scale, which is the maskSize of 2 set above.
        Wait(0.6f);
        EXPECT_FLOAT_EQ(hint->mask->transform().localScale().x, 2.0f);
        hintObject->SetActive(false);
        hintObject->SetActive(true);
        EXPECT_FALSE(hint->put->activeSelf());  // hidden until the next frame finds the target
    }
}

TEST_F(TutorialOverlayTest, TheHandPassesItsTapToTheFirstButtonBeneath) {
    auto lower = AddButton("Lower", {0, 0});
    // Later siblings are drawn on top, so from front to back the order is Hand, Upper, Lower.
    auto upper = AddButton("Upper", {0, 0});
    auto hand = AddGraphic("Hand", {0, 0}, {50, 50});
    hand->sceneObject().AddComponent<GuideTargetHand>();
    Tap({500, 250});
    // The tap lands on the hand and is passed to one button only, the nearest below it. Lower lies
    // under the same point and gets nothing.
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper"});
}

TEST(GuideSettingTest, SaveKeysAndSkips) {
    for (const std::string purpose : {"FirstRide", ""}) {
        // The key is the purpose with "Skip" added, so FirstRide gives FirstRideSkip. No skip has
        // been saved here, and a missing entry reads as false.
        EXPECT_EQ(Vostra::GuideSetting::GetSaveKey(purpose), purpose + "Skip");
        EXPECT_FALSE(Vostra::GuideSetting::GetIsSkip(purpose));
    }
}

}  // namespace
