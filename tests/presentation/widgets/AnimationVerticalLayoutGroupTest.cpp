/*
 * Checks how a vertical layout group animates its rows when one is inserted above another. The
 * fixture builds a column whose rows keep their own height, and the test steps the engine in 0.02
 * s frames and compares row positions over time.
 */
#include <gtest/gtest.h>

#include "presentation/widgets/AnimationVerticalLayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

// A 200 x 300 column of 50 high rows, not resized by the group.
class AnimationVerticalLayoutGroupTest : public ui_test::UiTest {
protected:
    AnimationVerticalLayoutGroupTest() {
        auto object = engine::SceneObject::Create("Column");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({200, 300});
        column = object->AddComponent<AnimationVerticalLayoutGroup>();
        column->childControlHeight = column->childForceExpandHeight = false;
    }
    engine::Handle<engine::RectTransform> AddRow(int siblingIndex) {
        auto row = engine::SceneObject::Create("Row");
        row->transform().SetParent(&column->transform(), false);
        row->transform().SetSiblingIndex(siblingIndex);
        auto element = row->AddComponent<engine::RectTransform>();
        element->SetSizeDelta({200, 50});
        return element;
    }
    engine::Handle<AnimationVerticalLayoutGroup> column;
};

TEST_F(AnimationVerticalLayoutGroupTest, ANewRowAppearsInPlaceAndTheOthersSlide) {
    auto first = AddRow(0);
    driver.Step(0.02f);
    // Positions refer to the row's centre: a 50 high row at the top sits at -25, the next one at
    // -75.
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, -25.0f);
    auto added = AddRow(0);
    driver.Step(0.02f);
    EXPECT_FLOAT_EQ(added->anchoredPosition().y, -25.0f);  // at once
    EXPECT_GT(first->anchoredPosition().y, -75.0f);       // on its way down
    // About 0.32 s after the insertion the old row has covered more than 35 of its 50 units
    // without arriving. The 20 steps after that bring it to 0.72 s, past the end of the slide.
    for (int i = 0; i < 15; ++i) driver.Step(0.02f);
    EXPECT_LT(first->anchoredPosition().y, -60.0f);
    EXPECT_GT(first->anchoredPosition().y, -75.0f);
    for (int i = 0; i < 20; ++i) driver.Step(0.02f);
    EXPECT_FLOAT_EQ(first->anchoredPosition().y, -75.0f);  // after 0.6 s
}

}  // namespace
