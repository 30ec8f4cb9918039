/*
 * Checks how the horizontal and vertical layout groups size and place two children of different
 * sizes. Make builds the group, its rectangle and its children and records the children's handles;
 * each test then sets its options, calls SetLayout and compares local positions or sizes.
 */
#include <gtest/gtest.h>

#include "platform/ui/LayoutGroup.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

// A 300 x 100 group with children of 50 x 20 and 100 x 40; their centres in the group's space.
class LayoutGroupTest : public ui_test::UiTest {
protected:
    template <class Group>
    engine::Handle<Group> Make() {
        auto object = engine::SceneObject::Create("Group");
        object->transform().SetParent(&canvasObject->transform(), false);
        object->AddComponent<engine::RectTransform>()->SetSizeDelta({300, 100});
        for (const Vector2 size : {Vector2{50, 20}, Vector2{100, 40}}) {
            auto child = engine::SceneObject::Create("Child");
            child->transform().SetParent(&object->transform(), false);
            auto element = child->AddComponent<engine::RectTransform>();
            element->SetSizeDelta(size);
            children.push_back(element);
        }
        // The group is added last, when its rectangle and both children already exist.
        return object->AddComponent<Group>();
    }
    Vector2 Centre(std::size_t child) const { return Vector2(children[child]->transform().localPosition()); }
    std::vector<engine::Handle<engine::RectTransform>> children;
};

TEST_F(LayoutGroupTest, ARowKeepsChildSizesAndIsPlacedByItsAlignment) {
    auto row = Make<engine::HorizontalLayoutGroup>();
    row->childControlWidth = row->childControlHeight = false;
    row->childForceExpandWidth = false;
    row->spacing = 10;
    row->padding.left = 20;
    row->childAlignment = engine::TextAnchor::MiddleCenter;
    row->SetLayout();
    // Inner width 280, row 160: starts 60 in from the padding, at x = -150 + 80.
    EXPECT_EQ(Centre(0), (Vector2{-150 + 80 + 25, 0}));
    // The first child's 50 and the spacing of 10 give 60; the other 50 is half of this child's
    // width.
    EXPECT_EQ(Centre(1), (Vector2{-150 + 80 + 60 + 50, 0}));
    // An inactive child takes neither room nor spacing: the row shrinks to 100, leaving 280 - 100
    // = 180, so it starts 90 past the padding.
    children[0]->sceneObject().SetActive(false);
    row->SetLayout();
    EXPECT_EQ(Centre(1), (Vector2{-150 + 20 + 90 + 50, 0}));
}

TEST_F(LayoutGroupTest, AControllingColumnSharesItsHeightAndFillsItsWidth) {
    auto column = Make<engine::VerticalLayoutGroup>();
    // The control and expand flags keep their defaults here. The height of 100 is split into two
    // halves of 50, whose centres lie 25 above and below the middle.
    column->SetLayout();
    EXPECT_EQ(children[0]->rect().size(), (Vector2{300, 50}));
    EXPECT_EQ(children[1]->rect().size(), (Vector2{300, 50}));
    EXPECT_EQ(Centre(0), (Vector2{0, 25}));
    EXPECT_EQ(Centre(1), (Vector2{0, -25}));
}

}  // namespace
