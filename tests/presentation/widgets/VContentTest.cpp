/*
 * Checks a vertical stack of elements: where each one sits, how tall it is drawn and how height
 * changes settle over time. The fixture builds the stack, then each test changes fields on the
 * elements and steps the frame driver before reading the result. Positions are measured from the
 * top of the stack and go down, so they are negative.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "presentation/widgets/VContent.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using Ridgefell::VElement;

// A stack of two elements, 100 and 50 high, the first with a top padding of 10.
class VContentTest : public ui_test::UiTest {
protected:
    VContentTest() {
        auto object = engine::SceneObject::Create("Stack");
        object->transform().SetParent(&canvasObject->transform(), false);
        stack = object->AddComponent<engine::RectTransform>();
        stack->SetSizeDelta({300, 10});
        object->AddComponent<Ridgefell::VContent>();
        first = AddElement(100, 10);
        second = AddElement(50, 0);
        driver.Step(0.02f);
    }
    engine::Handle<VElement> AddElement(float height, float paddingTop) {
        auto object = engine::SceneObject::Create("Element");
        object->transform().SetParent(&stack->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 0});
        auto element = object->AddComponent<VElement>();
        element->Height = height;
        element->PaddingTop = paddingTop;
        return element;
    }
    // Reads the laid-out rect and not the Height field, so a change in progress shows its current
    // value while Height already holds the target.
    static float HeightOf(const engine::Handle<VElement>& element) { return element->sceneObject().GetComponent<engine::RectTransform>()->rect().height; }
    static float TopOf(const engine::Handle<VElement>& element) { return element->sceneObject().GetComponent<engine::RectTransform>()->anchoredPosition().y; }

    engine::Handle<engine::RectTransform> stack;
    engine::Handle<VElement> first, second;
};

TEST_F(VContentTest, GrowingAndMovingDownApplyAtOnceShrinkingAndMovingUpTakeAFifthOfASecond) {
    // Padding 10 + 100 + 50 = 160, in place of the 10 set on the stack. The second element starts
    // 10 + 100 = 110 below the top.
    EXPECT_FLOAT_EQ(stack->rect().height, 160.0f);
    EXPECT_FLOAT_EQ(TopOf(first), -10.0f);
    EXPECT_FLOAT_EQ(TopOf(second), -110.0f);

    first->Height = 150;
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(HeightOf(first), 150.0f);
    EXPECT_FLOAT_EQ(TopOf(second), -160.0f);

    first->Height = 100;
    driver.Step(0.02f);
    // 0.02 + 0.1 = 0.12 s is inside the 0.2 s move, so the values lie strictly between start and
    // end. The later 0.15 s step brings the total to 0.27 s and ends it.
    driver.Step(0.1f);
    EXPECT_GT(HeightOf(first), 100.0f);
    EXPECT_GT(TopOf(second), -160.0f);
    EXPECT_LT(TopOf(second), -110.0f);
    driver.Step(0.15f);
    EXPECT_FLOAT_EQ(HeightOf(first), 100.0f);
    EXPECT_FLOAT_EQ(TopOf(second), -110.0f);
}

TEST_F(VContentTest, AParentTakesItsShownChildrensHeightAndFadesOnlyWithACanvasGroup) {
    auto inner = engine::SceneObject::Create("Inner");
    inner->transform().SetParent(&second->transform(), false);
    inner->AddComponent<engine::RectTransform>();
    inner->AddComponent<VElement>()->Height = 30;
    auto more = engine::SceneObject::Create("More");
    more->transform().SetParent(&second->transform(), false);
    more->AddComponent<engine::RectTransform>();
    more->AddComponent<VElement>()->Height = 40;
    second->ChildsControlHeight = true;
    // A limit of 1 counts just the first child, 30; a limit of 0 counts both, 30 + 40 = 70.
    second->MaxShowChildSize = 1;
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(second->Height, 30.0f);
    second->MaxShowChildSize = 0;
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(second->Height, 70.0f);

    int faded = 0;
    first->Fade(0.0f, 0.1f, [&] { ++faded; });
    auto group = second->sceneObject().AddComponent<engine::CanvasGroup>();
    second->Fade(0.0f, 0.1f, [&] { ++faded; });
    // Ten steps make 0.2 s, enough for a 0.1 s fade. The first element has no CanvasGroup, so its
    // callback stays silent and the count is 1.
    for (int i = 0; i < 10; ++i) driver.Step(0.02f);
    EXPECT_EQ(faded, 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
}

}  // namespace
