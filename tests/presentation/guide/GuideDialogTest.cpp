/*
 * Builds a guide dialog from scene data under a test canvas and follows it through its stages: the
 * box slides and fades in, the portraits fade in, the text is typed, and taps finish the typing or
 * call the click action. SetUp fills the dialog while it is inactive, and activating it starts the
 * sequence, so the tests keep that order. Time advances only through stepped frames, which makes
 * the stages measurable. A last test plays a short timeline whose signals are passed on as
 * callbacks of a tutorial ride.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelinePlayer.h"
#include "platform/timeline/TimelineSceneTypes.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "presentation/guide/GuideHalf.h"
#include "presentation/guide/GuideHintDialogAnim.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "presentation/widgets/ModelDisplayOnUi.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// The dialog: a full-screen button over a box that slides from y -300 to y -100.
constexpr const char* kDialog = R"({"$type": "Prefab", "name": "Dialog", "active": false,
  "components": [
    {"type": "engine::RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
    {"type": "engine::Graphic"}, {"type": "engine::Button"}, {"type": "Vostra::DialogHint"},
    {"type": "Vostra::GuideHintDialogAnim", "fields": {"Player2dImage": {"$object": "Dialog/Label/Portrait"}}}],
  "children": [{"name": "Label", "components": [{"type": "engine::RectTransform"}], "children": [
    {"name": "DialogStartPos", "position": [0, -300, 0]}, {"name": "DialogEndPos", "position": [0, -100, 0]},
    {"name": "People", "components": [{"type": "engine::RawImage", "fields": {"raycastTarget": false}}]},
    {"name": "Portrait", "components": [{"type": "engine::Image", "fields": {"raycastTarget": false}}]},
    {"name": "Camera", "components": [{"type": "engine::Camera"}, {"type": "Ridgefell::ModelDisplayOnUi"}]},
    {"name": "Dialog", "components": [{"type": "engine::Image", "fields": {"raycastTarget": false}}], "children": [
      {"name": "NameArea", "components": [{"type": "engine::Image", "fields": {"raycastTarget": false}}], "children": [
        {"name": "NameText", "components": [{"type": "engine::Text", "fields": {"raycastTarget": false}}]}]},
      {"name": "Text", "components": [{"type": "engine::Text", "fields": {"raycastTarget": false}}]},
      {"name": "Arrow", "components": [{"type": "engine::Image", "fields": {"raycastTarget": false}}]}]}]}]})";

class GuideDialogTest : public ui_test::UiTest {
protected:
    GuideDialogTest() {
        // The scene data names its components by type strings, so the types have to be registered
        // before it is instantiated.
        Ridgefell::RegisterPresentationSceneTypes();
        const auto asset = framework::AssetFiles::Parse("Assets/UI/GuideDialog", kDialog);
        // The canvas becomes the parent, so the dialog's full-screen button can receive the taps.
        dialogObject = framework::SceneFile::Instantiate(*asset, &canvasObject->transform());
        dialog = dialogObject->GetComponent<Vostra::GuideHintDialogAnim>();
        dialog->SetClickAction([this] { ++actions; });
    }
    // Paths start below the dialog's root, unlike the object references in the scene data, which
    // begin with the root's name. The result of Find is used unchecked, so the path has to exist.
    template <class T>
    engine::Handle<T> Part(const char* path) const {
        return dialogObject->transform().Find(path)->sceneObject().GetComponent<T>();
    }
    std::string Typed() const { return Part<engine::Text>("Label/Dialog/Text")->text(); }
    void Wait(float seconds) {
        // The small allowance absorbs the rounding of the summed steps: Wait(0.12f) runs twelve
        // steps and not a thirteenth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) driver.Step(0.01f);
    }
    // A swipe without movement is a tap, here at the middle of the canvas. The box's images and
    // texts have raycastTarget off, so it reaches the full-screen button behind them.
    void Tap() { Swipe(0, {500, 250}, {}); }

    engine::Handle<engine::SceneObject> dialogObject;
    engine::Handle<Vostra::GuideHintDialogAnim> dialog;
    int actions = 0;
};

TEST_F(GuideDialogTest, TheBoxSlidesAndFadesInThenTheTextIsTypedAtTwentyCharactersASecond) {
    // The last string holds six items separated by commas. The third colours the name and the
    // fifth the text, as RRGGBB or RRGGBBAA in either letter case; the alpha 80 is 128 of 255.
    dialog->SetUp("Hi <b>there</b>", "null", "Ranger", "x,title,FF0000,box,00ff0080,arrow", false);
    dialogObject->SetActive(true);
    const auto box = Part<engine::Image>("Label/Dialog");
    // Checked before any frame has run: the box is already transparent on activation, so it cannot
    // flash up at full strength.
    EXPECT_EQ(box->color().a, 0.0f);
    Wait(0.01f);
    EXPECT_LT(box->transform().localPosition().y, -290.0f);
    // At 0.13 s the slide is finished while the fade is still running; the fade ends by 0.25 s.
    Wait(0.12f);
    EXPECT_FLOAT_EQ(box->transform().localPosition().y, -100.0f);
    EXPECT_LT(box->color().a, 1.0f);
    Wait(0.12f);
    EXPECT_EQ(box->color().a, 1.0f);
    EXPECT_EQ(Typed(), "");  // the portraits fade in first
    Wait(0.25f);
    EXPECT_EQ(Part<engine::Image>("Label/Portrait")->color().a, 1.0f);
    // Typing starts about 0.5 s after activation, and a quarter second at twenty characters a
    // second gives five: "Hi th". Tags cost no typing time, and the closing tag is present from
    // the start so that the partial text stays valid markup.
    Wait(0.25f);  // five of the eight characters, the markup kept whole
    EXPECT_EQ(Typed(), "Hi <b>th</b>");
    // The remaining three characters need 0.15 s, so the text is complete within this wait.
    Wait(0.2f);
    EXPECT_EQ(Typed(), "Hi <b>there</b>");

    EXPECT_EQ(Part<engine::Text>("Label/Dialog/NameArea/NameText")->text(), "Ranger");
    const auto& title = Part<engine::Text>("Label/Dialog/NameArea/NameText")->color();
    EXPECT_EQ(title.r, 1.0f);
    EXPECT_EQ(title.g, 0.0f);
    const auto& text = Part<engine::Text>("Label/Dialog/Text")->color();
    EXPECT_EQ(text.g, 1.0f);
    EXPECT_NEAR(text.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(Part<engine::Image>("Label/Portrait")->sceneObject().activeSelf());  // no 2D animation
}

TEST_F(GuideDialogTest, TapsFinishTheTypingAndThenCallTheActionAfterTheMinimumTime) {
    dialog->SetUp("Ride the trail to the lake", "null", "Ranger", "x,a,FFFFFF,b,FFFFFF,c", false);
    dialogObject->SetActive(true);
    // This early tap must not be saved up: the text is still found half typed below.
    Tap();  // before typing began: nothing
    // The text has 26 characters and needs 1.3 s, so shortly after typing starts it is neither
    // empty nor complete.
    Wait(0.6f);
    ASSERT_NE(Typed(), "");
    ASSERT_NE(Typed(), "Ride the trail to the lake");
    Tap();  // while typing: the whole text at once
    // The tap that completes the text is used up by doing so and does not count as a click for the
    // action.
    EXPECT_EQ(Typed(), "Ride the trail to the lake");
    EXPECT_EQ(actions, 0);
    Tap();  // typing began less than 0.3 s ago
    EXPECT_EQ(actions, 0);
    Wait(0.2f);
    // Once the minimum time is over, each tap calls the action again; it is not limited to one
    // call per showing.
    Tap();
    Tap();
    EXPECT_EQ(actions, 2);

    dialogObject->SetActive(false);
    dialogObject->SetActive(true);  // each showing types again
    EXPECT_EQ(Typed(), "");
}

TEST_F(GuideDialogTest, TooFewExtrasAreLeftOutWithAWarning) {
    engine::LogCapture log;
    const auto name = Part<engine::Text>("Label/Dialog/NameArea/NameText");
    // White has green 1 and FF0000 has green 0, so the green value tells whether the colour was
    // applied. It is not, although the third item is there: with fewer than six items the extras
    // are dropped as a whole, while the name is still set.
    name->SetColor(engine::Color::white);
    dialog->SetUp("Hello", "null", "Ranger", "x,a,FF0000", false);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "extraStr needs 6 items, got 3"));
    EXPECT_EQ(name->color().g, 1.0f);
    EXPECT_EQ(name->text(), "Ranger");
}

TEST_F(GuideDialogTest, AThreeDimensionalPortraitShowsTheSharedModelTexture) {
    engine::LogCapture log;
    // No model exists under this name, so the load logs an error. The portrait is still shown with
    // the shared texture, which belongs to ModelDisplayOnUi and not to this dialog.
    dialog->SetModel("Models/Ranger");
    dialog->SetUp("Hello", "Wave", "Ranger", "x,a,FFFFFF,b,FFFFFF,c", true);
    const auto people = Part<engine::RawImage>("Label/People");
    EXPECT_TRUE(people->sceneObject().activeSelf());
    EXPECT_EQ(people->texture(), Ridgefell::ModelDisplayOnUi::TEX());
    EXPECT_EQ(people->texture()->width(), 512);
    EXPECT_EQ(people->texture()->depth(), 24);
    EXPECT_FALSE(Part<engine::Image>("Label/Portrait")->sceneObject().activeSelf());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Do not find ----------- Models/Ranger"));
}

// The tutorial ride: a 2 s timeline whose signals report the ride's moments.
constexpr const char* kRide = R"({"$type": "TimelineAsset", "duration": 2, "outputs": [
    {"name": "Markers", "kind": "marker"},
    {"name": "Signals", "kind": "signal", "emitters": [
        {"time": 0.5, "signal": "Level"}, {"time": 1.0, "signal": "Money"}, {"time": 1.5, "signal": "Result"}]}]})";

TEST_F(GuideDialogTest, TheTutorialRideReportsItsMomentsAndItsEndAtTheGivenSpeed) {
    // Like the dialog's components, the timeline's types are registered before its data is turned
    // into an asset.
    engine::RegisterTimelineSceneTypes();
    auto ride = engine::SceneObject::Create("GuideRide");
    auto player = ride->AddComponent<engine::TimelinePlayer>();
    player->SetPlayableAsset(engine::TimelineAsset::FromDocument(*framework::AssetFiles::Parse("Assets/GuideRide", kRide)));
    auto half = ride->AddComponent<Ridgefell::GuideHalf>();
    auto receiver = ride->AddComponent<engine::SignalReceiver>();
    // The timeline only emits names; the receiver maps each to a call on the ride, which then runs
    // the matching callback given to StartRide.
    receiver->AddReaction({"Level", {}, [half] { half->ShowRidingLevel(); }});
    receiver->AddReaction({"Money", {}, [half] { half->GainMoney(); }});
    receiver->AddReaction({"Result", {}, [half] { half->ShowResult(); }});
    // Bindings go by the index of the output: 0 is the marker track and 1 the signal track.
    player->SetGenericBinding(1, receiver);
    std::vector<std::string> moments;
    // Each callback refers to the local `moments`, which has to stay alive while the ride is
    // running.
    const auto note = [&](const char* moment) { return [&moments, moment] { moments.push_back(moment); }; };
    half->StartRide({}, 2.0f, note("level"), note("money"), note("result"), note("finish"));
    EXPECT_EQ(player->GetRootSpeed(), 2.0);
    // At speed 2 the signals at 0.5, 1.0 and 1.5 arrive after 0.25, 0.5 and 0.75 s, and the 2 s
    // timeline ends after 1 s. At 0.9 s all three are in and the end is still to come.
    Wait(0.9f);
    EXPECT_EQ(moments, (std::vector<std::string>{"level", "money", "result"}));
    Wait(0.2f);
    EXPECT_EQ(moments.back(), "finish");
    // The ride removes its listeners from the player when it ends; left in place, they would
    // report twice on a second ride.
    EXPECT_EQ(player->played().listenerCount(), 0u);
    EXPECT_EQ(player->stopped().listenerCount(), 0u);
}

}  // namespace
