#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "presentation/buttons/LPressButton.h"
#include "presentation/buttons/PressButtonClick.h"
#include "presentation/buttons/UIDrag.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// A 100 x 100 button image in the middle of the screen (500, 250).
class ButtonsTest : public ui_test::UiTest {
protected:
    template <class T>
    engine::Handle<T> AddButton() {
        auto object = engine::SceneObject::Create("Button");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
        object->AddComponent<engine::Image>();
        auto button = object->AddComponent<T>();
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
    driver.Step(0.01f);
    engine::Input::BeginTouch(0, {500, 250});
    Frames(12, 0.01f);  // 0.11 s held: not long yet
    EXPECT_TRUE(clickTimes.empty());
    Frames(10, 0.01f);  // 0.21 s: the first repeat at once
    ASSERT_EQ(clickTimes.size(), 1u);
    EXPECT_TRUE(button->isLongPress());
    Frames(300, 0.01f);
    ASSERT_GT(clickTimes.size(), 20u);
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
    EXPECT_EQ(button->transform().localScale(), engine::Vector3::one);

    Swipe(0, {500, 250}, {});  // a short tap clicks once
    EXPECT_EQ(clickTimes.size(), count + 1);
}

TEST_F(ButtonsTest, AHeldPressButtonClicksEveryFrameAndAnimatesItsRoot) {
    auto button = AddButton<Ridgefell::PressButtonClick>();
    button->SetRoot(engine::Handle<engine::Transform>::From(&button->transform()));
    int downs = 0, ups = 0;
    button->PointerDown = [&] { ++downs; };
    button->PointerUp = [&] { ++ups; };
    driver.Step(0.01f);
    engine::Input::BeginTouch(0, {500, 250});
    Frames(6, 0.01f);
    EXPECT_FLOAT_EQ(button->transform().localScale().x, 1.5f);  // grown within 0.05 s
    EXPECT_EQ(clickTimes.size(), 6u);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);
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
    const auto dropped = clickTimes.size();
    Frames(3, 0.01f);
    EXPECT_EQ(clickTimes.size(), dropped);
    engine::Input::EndTouch(0);
    driver.Step(0.01f);
}

TEST_F(ButtonsTest, ADraggedElementFollowsThePointerAndOnlyATapClicks) {
    auto button = AddButton<engine::Button>();
    button->SetInteractable(false);  // the drag component raises the click itself
    auto drag = button->sceneObject().AddComponent<UIDrag>();
    driver.Step(0.01f);
    Swipe(0, {510, 250}, {{530, 250}, {560, 280}});
    // The offset is taken where the drag began (530): the element keeps it from there.
    EXPECT_EQ(Vector2(button->transform().position()), (Vector2{530, 280}));
    EXPECT_TRUE(clickTimes.empty());
    EXPECT_FALSE(drag->dragging());
    Swipe(0, {530, 280}, {});
    EXPECT_EQ(clickTimes.size(), 1u);
}

}  // namespace
