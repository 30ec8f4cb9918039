/*
 * Checks how a rectangle's size, offsets and world corners follow from its anchors, its parent and
 * the canvas scale. The expected numbers rest on the fixture's 1000 x 500 screen, with world
 * corner 0 at the lower left and corner 2 at the upper right.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiFixture.h"
#include "tests/support/MathAssertions.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using engine::testing_support::Near;

class RectTransformTest : public ui_test::UiTest {};

TEST_F(RectTransformTest, AnOverlayCanvasCoversTheScreenInItsScaledUnits) {
    // A scale of 2 halves the canvas's own units, 1000 / 2 by 500 / 2, while world corners stay in
    // pixels.
    canvas->SetScaleFactor(2);
    const auto element = canvasObject->GetComponent<engine::RectTransform>();
    EXPECT_EQ(element->rect().size(), Vector2(500, 250));
    const auto corners = element->GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {0, 0, 0}));
    EXPECT_TRUE(Near(corners[2], {1000, 500, 0}));
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceAnElementInItsParent) {
    auto graphic = AddGraphic("Panel", {0, 0}, {100, 50});
    auto element = graphic->rectTransform();
    // Stretched over the right half, 10 units in from every edge.
    element->SetAnchorMin({0.5f, 0});
    element->SetAnchorMax({1, 1});
    // The anchors span 500 x 500, so a delta of -20 leaves 480 x 480, split evenly as 10 on each
    // side.
    element->SetSizeDelta({-20, -20});
    EXPECT_EQ(element->rect().size(), Vector2(480, 480));
    EXPECT_EQ(element->offsetMin(), Vector2(10, 10));
    EXPECT_EQ(element->offsetMax(), Vector2(-10, -10));
    const auto corners = element->GetWorldCorners();
    EXPECT_TRUE(Near(corners[0], {510, 10, 0}));
    EXPECT_TRUE(Near(corners[2], {990, 490, 0}));
    // Moving one offset keeps the other edge in place.
    element->SetOffsetMax({0, 0});
    EXPECT_TRUE(Near(element->GetWorldCorners()[0], {510, 10, 0}));
    EXPECT_TRUE(Near(element->GetWorldCorners()[2], {1000, 500, 0}));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsSize) {
    auto parent = AddGraphic("Parent", {0, 0}, {200, 100});
    auto child = AddGraphic("Child", {0, 0}, {0, 0}, &parent->transform());
    // Both anchors sit on the parent's upper right corner: centre (500, 250) plus half of 200 x
    // 100 gives (600, 300).
    child->rectTransform()->SetAnchorMin({1, 1});
    child->rectTransform()->SetAnchorMax({1, 1});
    EXPECT_TRUE(Near(child->transform().position(), {600, 300, 0}));
    // Half the width is now 200, so the corner moves to x = 700 without the child being touched.
    parent->rectTransform()->SetSizeDelta({400, 100});
    EXPECT_TRUE(Near(child->transform().position(), {700, 300, 0}));
}

}  // namespace
