/*
 * Drives the button, slider, zoom and switch components with simulated touches and mouse input,
 * one engine frame at a time, and checks the clicks, values and transforms that result. Input is
 * queued first and takes effect in the next stepped frame, so the number of frames between two
 * checks is part of what is tested. Clicks of buttons made by the fixture gather in one shared
 * list of times, which gives both their count and their spacing. Components that need references
 * when they wake are built on inactive objects and activated once wired.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/animation/Animator.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "presentation/buttons/GlowButton.h"
#include "presentation/buttons/LPressButton.h"
#include "presentation/buttons/PinchZoom.h"
#include "presentation/buttons/PressButtonClick.h"
#include "presentation/buttons/SliderButton.h"
#include "presentation/buttons/SliderButtonClick.h"
#include "presentation/buttons/UIDrag.h"
#include "presentation/scene/PresentationSceneTypes.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// A 100 x 100 button image in the middle of the screen (500, 250).
class ButtonsTest : public ui_test::UiTest {
protected:
    // T needs an onClick event. The listener captures the fixture, so clicks of every button added
    // this way land in the same list.
    template <class T>
    engine::Handle<T> AddButton() {
        auto object = engine::SceneObject::Create("Button");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->AddComponent<engine::Image>();
        auto button = object->AddComponent<T>();
        // Storing the time of each click lets a test measure the gap between repeats as well as
        // count them.
        button->onClick.AddListener([this] { clickTimes.push_back(engine::Time::unscaledTime()); });
        return button;
    }
    void Frames(int count, float step = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) driver.Step(step);
    }
    std::vector<float> clickTimes;
};

TEST_F(ButtonsTest, ALongPressRepeatsEverFasterAndReleaseStopsAndResets) {
    auto button = AddButton<Ridgefell::LPressButton>();
    // Gives the new button a frame of its own before the finger lands.
    driver.Step(0.01f);
    engine::Input::BeginTouch(0, {500, 250});
    Frames(12, 0.01f);  // 0.11 s held: not long yet
    EXPECT_TRUE(clickTimes.empty());
    Frames(10, 0.01f);  // 0.21 s: the first repeat at once
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_TRUE(button->isLongPress());
    // Three more seconds of holding, long enough for the repeats to reach their short gaps.
    Frames(300, 0.01f);
    ASSERT_GT(clickTimes.size(), 20u);
    // Measured from the second click to the third, which leaves out the gap after the opening
    // click.
    const float firstGap = clickTimes[2] - clickTimes[1];
    const float lastGap = clickTimes.back() - clickTimes[clickTimes.size() - 2];
    EXPECT_GT(firstGap, 0.08f);
    EXPECT_LT(lastGap, 0.04f);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);
    const auto count = clickTimes.size();
    Frames(30, 0.01f);
    EXPECT_EQ(clickTimes.size(), count);  // no click on the release of a long press either
    EXPECT_FALSE(button->isLongPress());
    // The press scales the button, so the release has to bring it back to exactly one.
    EXPECT_EQ(button->transform().localScale(), engine::Vector3::one);

    Swipe(0, {500, 250}, {});  // a short tap clicks once
    EXPECT_EQ(clickTimes.size(), count + 1);
}

TEST_F(ButtonsTest, AHeldPressButtonClicksEveryFrameAndAnimatesItsRoot) {
    auto button = AddButton<Ridgefell::PressButtonClick>();
    // The button serves as its own animated root, so the growth can be read from its own
    // transform.
    button->SetRoot(engine::Handle<engine::Transform>::From(&button->transform()));
    int downs = 0, ups = 0;
    button->PointerDown = [&] { ++downs; };
    button->PointerUp = [&] { ++ups; };
    driver.Step(0.01f);
    engine::Input::BeginTouch(0, {500, 250});
    Frames(6, 0.01f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.5f);  // grown within 0.05 s
    // Six held frames give six clicks: the frame of the touch counts already and there is no delay
    // as with a long press.
    EXPECT_EQ(clickTimes.size(), 6u);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);
    // Taken after the release frame, so the six frames that follow must add nothing while the root
    // shrinks back.
    const auto held = clickTimes.size();
    Frames(6, 0.01f);
    EXPECT_EQ(clickTimes.size(), held);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(ups, 1);

    engine::Input::BeginTouch(0, {500, 250});  // a second press grows again
    Frames(6, 0.01f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.5f);
    button->SetInteractable(false);  // a held button that stops being interactable drops its press
    Frames(2, 0.01f);
    // Two frames are allowed for the press to drop; from here on the finger is still down but must
    // not click.
    const auto dropped = clickTimes.size();
    Frames(3, 0.01f);
    EXPECT_EQ(clickTimes.size(), dropped);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);

    button->SetInteractable(true);  // a finger sliding off the button releases it
    engine::Input::BeginTouch(0, {500, 250});
    Frames(6, 0.01f);
    // One for each of the three presses, including the one dropped by the loss of interactability.
    EXPECT_EQ(downs, 3);
    // The button spans x 450 to 550, so 800 is well outside it although the finger stays down.
    engine::Input::MoveTouch(0, {800, 250});
    driver.Step(0.01f);
    const auto slid = clickTimes.size();
    Frames(6, 0.01f);
    EXPECT_EQ(clickTimes.size(), slid);
    EXPECT_EQ(ups, 2);  // the dropped press raised none
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.0f);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);
    // Sliding off already raised the release, so lifting the finger later must not raise it twice.
    EXPECT_EQ(ups, 2);
}

TEST_F(ButtonsTest, ADraggedElementFollowsThePointerAndOnlyATapClicks) {
    auto button = AddButton<engine::Button>();
    button->SetInteractable(false);  // the drag component raises the click itself
    auto drag = button->sceneObject().AddComponent<UIDrag>();
    driver.Step(0.01f);
    // From 530 to 560 and from 250 to 280 the pointer moves 30 each way, which takes the centre
    // from (500, 250) to (530, 280). Counting from the press at 510 would give x = 550 instead.
    Swipe(0, {510, 250}, {{530, 250}, {560, 280}});
    // The offset is taken where the drag began (530): the element keeps it from there.
    EXPECT_EQ(Vector2(button->transform().position()), (Vector2{530, 280}));
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_FALSE(drag->dragging());
    // The tap lands on the element's new centre and has no moves, so it counts as a click and not
    // as a drag.
    Swipe(0, {530, 280}, {});
    EXPECT_EQ(clickTimes.size(), 1u);
}

TEST_F(ButtonsTest, ASliderGlidesToTheScriptsValueAndTakesPointerValues) {
    // A 200 wide track right to left (value 0 at the right end), its handle at the value.
    auto track = engine::SceneObject::Create("Track");
    track->transform().SetParent(&canvasObject->transform(), false);
    track->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 40});
    track->AddComponent<engine::Image>();
    auto handleObject = engine::SceneObject::Create("Handle");
    handleObject->transform().SetParent(&track->transform(), false);
    auto handle = handleObject->AddComponent<engine::RectTransform>();
    handle->SetSizeDelta({20, 40});
    auto slider = track->AddComponent<Ridgefell::SliderButtonClick>();
    // Handle, direction and range are set before the first frame, which then places the handle for
    // value 0.
    slider->handleRect = handle;
    slider->direction = engine::Slider::Direction::RightToLeft;
    slider->wholeNumbers = true;
    slider->SetRange(0, 10);
    int completes = 0;
    slider->completeAction = [&] { ++completes; };
    // Records each reported value in order, so intermediate or repeated reports would show up.
    std::vector<float> values;
    slider->onValueChanged.AddListener([&](float value) { values.push_back(value); });
    driver.Step(0.01f);
    // Right to left, the anchor is 1 - value / 10, which is 1 for value 0.
    EXPECT_FLOAT_EQ(handle->anchorMin().x, 1.0f);

    // A script's value is reached by gliding: after 0.03 s the handle is still on its way, after
    // 0.07 s it stands at 1 - 3 / 10 = 0.7.
    slider->UpValue(3);
    Frames(3, 0.01f);
    EXPECT_GT(handle->anchorMin().x, 0.7f);  // still gliding, the value not yet set
    EXPECT_TRUE(values.empty());
    Frames(4, 0.01f);
    EXPECT_FLOAT_EQ(handle->anchorMax().x, 0.7f);
    // The listeners hear only the final value, none of the steps of the glide.
    EXPECT_EQ(values, std::vector<float>{3});
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);

    // The track spans x 400 to 600. Halves round to the even number, which takes 7.5 up to 8 but
    // 6.5 down to 6.
    Swipe(0, {450, 250}, {{470, 250}});  // 25% and then 35% in from the left: 7.5 -> 8, 6.5 -> 6
    EXPECT_EQ(values, (std::vector<float>{3, 8, 6}));
    // Three values were set but completion ran once, so it is not tied to each change of value.
    EXPECT_EQ(completes, 1);
    Frames(5, 0.01f);
    EXPECT_NEAR(handle->transform().localScale().x, 1.089f, 1e-4f);  // grown while pressed
}

TEST_F(ButtonsTest, AGlowButtonGlowsOnlyWhileInteractableAndStopsOnAClick) {
    auto holder = engine::SceneObject::Create("Holder");
    holder->transform().SetParent(&canvasObject->transform(), false);
    holder->AddComponent<engine::RectTransform>();
    // Stays inactive until the animator and the child button exist, so the glow component wakes
    // with both in place.
    holder->SetActive(false);
    auto animator = holder->AddComponent<engine::Animator>();
    animator->SetStates({"Idle", "Glow"});
    auto button = AddButton<engine::Button>();
    button->transform().SetParent(&holder->transform(), false);
    auto glow = holder->AddComponent<Ridgefell::GlowButton>();
    holder->SetActive(true);
    const auto state = [&] { return animator->currentStateName().c_str(); };
    glow->SetGlow(true);
    driver.Step(0.02f);
    EXPECT_STREQ(state(), "Glow");
    // The click still reaches the button's own listener, besides ending the glow.
    Swipe(0, {500, 250}, {});
    EXPECT_STREQ(state(), "Idle");
    EXPECT_EQ(clickTimes.size(), 1u);
    button->SetInteractable(false);
    // Asking for a glow is refused while the button cannot be used, so the animator stays idle.
    glow->SetGlow(true);
    driver.Step(0.02f);
    EXPECT_STREQ(state(), "Idle");
}

TEST_F(ButtonsTest, PinchingAndTheWheelZoomBetweenTheScreenCoveringScaleAndTheMaximum) {
    auto view = engine::SceneObject::Create("View");
    view->transform().SetParent(&canvasObject->transform(), false);
    view->AddComponent<engine::RectTransform>()->SetSizeDelta({1000, 500});
    auto scroll = view->AddComponent<engine::ScrollRect>();
    auto contentObject = engine::SceneObject::Create("Content");
    contentObject->transform().SetParent(&view->transform(), false);
    // Held inactive until the scroll rect is assigned, since the zoom works out its lower limit
    // when it wakes.
    contentObject->SetActive(false);
    auto content = contentObject->AddComponent<engine::RectTransform>();
    content->SetSizeDelta({1600, 800});  // covers the 1000 x 500 screen from 0.625 on
    scroll->content = content;
    auto zoom = contentObject->AddComponent<Ridgefell::PinchZoom>();
    zoom->scrollRect = scroll;
    contentObject->SetActive(true);
    // Both axes ask for the same scale: 1000 / 1600 = 500 / 800 = 0.625.
    EXPECT_FLOAT_EQ(zoom->zoomMin, 0.625f);
    engine::Input::BeginTouch(0, {100, 250});
    engine::Input::BeginTouch(1, {900, 250});
    driver.Step(0.02f);
    for (int i = 1; i <= 20; ++i) {  // fingers 20 pixels closer a frame
        engine::Input::MoveTouch(0, {100.0f + 10 * i, 250});
        engine::Input::MoveTouch(1, {900.0f - 10 * i, 250});
        driver.Step(0.02f);
        // Checked in each frame, so a scale that dips below the limit and is corrected later fails
        // too.
        EXPECT_GE(content->transform().localScale().x, 0.625f);
    }
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.625f);
    // Starts from 300 and 700, where the first loop ended, so the distance between the fingers
    // does not jump.
    for (int i = 1; i <= 20; ++i) {  // and far apart again
        engine::Input::MoveTouch(0, {300.0f - 10 * i, 250});
        engine::Input::MoveTouch(1, {700.0f + 10 * i, 250});
        driver.Step(0.02f);
    }
    // The fingers are 800 pixels apart again, but the scale is held at its maximum of 0.9.
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.9f);
    // Zooming must leave the depth scale alone.
    EXPECT_FLOAT_EQ(content->transform().localScale().z, 1.0f);
    // Both fingers are lifted first, so that the wheel alone changes the scale from here on.
    engine::Input::EndTouch(0);
    engine::Input::EndTouch(1);
    driver.Step(0.02f);

    engine::Input::MoveMouse({500, 250});
    engine::Input::ScrollMouseWheel({0, -1});
    // Notches within a frame add up: two of 0.05 each take 0.9 to 0.8.
    engine::Input::ScrollMouseWheel({0, -1});  // two notches in one frame
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.8f);
    // A notch must count once and not carry over into a frame without wheel input.
    driver.Step(0.02f);  // the wheel stands still
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.8f);
    engine::Input::MoveMouse({1200, 250});  // off the screen: the wheel does nothing
    // On the screen this notch would have raised the scale to 0.85.
    engine::Input::ScrollMouseWheel({0, 1});
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.8f);
    // Twenty notches ask for a full 1.0 less, far more than the 0.175 left above the minimum, so
    // the scale has to stop there.
    for (int i = 0; i < 20; ++i) {
        engine::Input::MoveMouse({500, 250});
        engine::Input::ScrollMouseWheel({0, -1});
        driver.Step(0.02f);
    }
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 0.625f);
}

// A 100 x 40 track with a 40 x 40 handle; the handle travels twice the track's width.
TEST_F(ButtonsTest, ASlideSwitchCrossesInTenFramesAndFlipsItsState) {
    auto track = AddGraphic("Track", {0, 0}, {100, 40});
    auto handle = AddGraphic("Handle", {0, 0}, {40, 40}, &track->transform());
    auto background = track->sceneObject().AddComponent<engine::Image>();
    auto knob = handle->sceneObject().AddComponent<engine::Image>();
    // The switch is added while its object is inactive, so it wakes only after its images, parent,
    // handle and sprites are set.
    track->sceneObject().SetActive(false);
    auto slide = track->sceneObject().AddComponent<Vostra::SliderButton>();
    slide->BgImg = background;
    slide->handleImg = knob;
    slide->handleParent = track->rectTransform();
    slide->handle = handle->rectTransform();
    const auto highlighted = std::make_shared<engine::Sprite>("on"), pressed = std::make_shared<engine::Sprite>("off");
    slide->BgHighlightedSprite = slide->handleHighlightedSprite = highlighted;
    slide->BgPressedSprite = slide->handlePressedSprite = pressed;
    // Turns on the fading while pressed: 0.9 for the background and 0.95 for the knob, back to 1
    // on release.
    slide->lucency = true;
    track->sceneObject().SetActive(true);
    std::vector<float> changes;
    // Reads the value inside the callback, so it must already be the new one when the change is
    // announced.
    slide->OnChange.AddListener([&] { changes.push_back(slide->value); });

    engine::Input::BeginTouch(0, {500, 250});
    driver.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(background->color().a, 0.9f);
    EXPECT_FLOAT_EQ(knob->color().a, 0.95f);
    engine::Input::EndTouch(0);
    driver.Step(1.0f / 60.0f);  // the click: the handle sets off
    EXPECT_FLOAT_EQ(background->color().a, 1.0f);
    EXPECT_TRUE(slide->moving());
    // The click's own frame moved the first tenth; with these eight it is nine tenths of 200, so
    // 180.
    Frames(8);
    EXPECT_TRUE(changes.empty());
    EXPECT_NEAR(handle->rectTransform()->anchoredPosition().x, 200 * 0.9f, 1e-3f);
    // The tenth frame completes the way, and only then are the change, the state and the sprite
    // updated.
    Frames(1);
    EXPECT_EQ(changes, std::vector<float>{1.0f});
    EXPECT_EQ(slide->state(), Vostra::handlerState::right);
    EXPECT_EQ(knob->sprite().get(), pressed.get());
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchoredPosition().x, 200);

    // Called outside a frame, so nothing has moved yet and all ten frames are still to come.
    slide->OnClick();  // back again
    Frames(10);
    EXPECT_EQ(changes, (std::vector<float>{1.0f, 0.0f}));
    EXPECT_EQ(slide->state(), Vostra::handlerState::left);
    EXPECT_EQ(background->sprite().get(), highlighted.get());
    EXPECT_FLOAT_EQ(handle->rectTransform()->anchoredPosition().x, 0);
}

TEST_F(ButtonsTest, ASlideSwitchFromSceneDataMovesItsChildHandle) {
    // The type names in the scene data can only be turned into components once they are
    // registered.
    Ridgefell::RegisterPresentationSceneTypes();
    // Objects are referred to by their path from the root: the root is both background and the
    // handle's parent, the knob both image and moving handle. No sprites are given, so the switch
    // has to work without them.
    const auto asset = framework::AssetFiles::Parse("Assets/UI/Switch", R"({"$type": "Prefab", "name": "Switch",
      "components": [{"type": "engine::RectTransform", "fields": {"sizeDelta": [100, 40]}}, {"type": "engine::Image"},
        {"type": "Vostra::SliderButton", "fields": {"BgImg": {"$object": "Switch"}, "handleImg": {"$object": "Switch/Knob"},
                                                    "handleParent": {"$object": "Switch"}, "handle": {"$object": "Switch/Knob"}}}],
      "children": [{"name": "Knob", "components": [{"type": "engine::RectTransform", "fields": {"sizeDelta": [40, 40]}},
                                                  {"type": "engine::Image"}]}]})");
    const auto object = framework::SceneFile::Instantiate(*asset, &canvasObject->transform());
    driver.Step(1.0f / 60.0f);
    object->GetComponent<Vostra::SliderButton>()->OnClick();
    Frames(10);
    // Twice the width of 100 from the data, which shows that the handle's and its parent's
    // references were resolved.
    EXPECT_FLOAT_EQ(object->transform().Find("Knob")->sceneObject().GetComponent<engine::RectTransform>()->anchoredPosition().x, 200);
}

}  // namespace
