/*
 * Checks that an image is resized to cover its parent while keeping the sprite's proportions. Each
 * case puts an image with a sprite of known size into a frame, adds the matching component and
 * steps one frame before reading the rectangle. A second test confirms that a sprite without a
 * size leaves the image as it was.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Sprite.h"
#include "platform/ui/Image.h"
#include "presentation/widgets/ImageMatch.h"
#include "tests/platform/ui/UiFixture.h"

namespace {

using engine::Vector2;

class ImageMatchTest : public ui_test::UiTest {};

TEST_F(ImageMatchTest, TheImageCoversItsParentWithTheSpriteAspect) {
    const struct {
        Vector2 sprite, parent, expected;
    } cases[] = {
        {{200, 100}, {100, 100}, {200, 100}},
        {{100, 200}, {100, 100}, {100, 200}},
        {{300, 100}, {200, 100}, {300, 100}},
        {{50, 50}, {400, 100}, {400, 400}},
    };
    // The larger of the two width and height ratios sets the scale. A 50 x 50 sprite in a 400 x
    // 100 parent has the ratios 8 and 2, so it becomes 400 x 400 and overflows in height.
    for (const auto& [spriteSize, parentSize, expected] : cases) {
        auto parent = AddGraphic("Frame", {0, 0}, parentSize);
        auto object = engine::SceneObject::Create("Cover");
        object->transform().SetParent(&parent->transform(), false);
        auto image = object->AddComponent<engine::Image>();
        const auto sprite = std::make_shared<engine::Sprite>("photo", spriteSize);
        image->SetSprite(sprite);
        // Moving one anchor to the corner shows that the component puts both anchors back to the
        // centre.
        image->rectTransform()->SetAnchorMin({0, 0});
        object->AddComponent<Ridgefell::ImageMatch>();
        driver.Step(1.0f / 60.0f);
        const auto element = image->rectTransform();
        EXPECT_EQ(element->rect().size(), expected) << spriteSize.x << "x" << spriteSize.y;
        EXPECT_EQ(element->anchorMin(), (Vector2{0.5f, 0.5f}));
        EXPECT_EQ(element->anchorMax(), (Vector2{0.5f, 0.5f}));
    }
}

TEST_F(ImageMatchTest, AnImageWithoutASizedSpriteIsLeftAlone) {
    auto parent = AddGraphic("Frame", {0, 0}, {100, 100});
    auto object = engine::SceneObject::Create("Cover");
    object->transform().SetParent(&parent->transform(), false);
    auto image = object->AddComponent<engine::Image>();
    image->rectTransform()->SetSizeDelta({30, 40});
    image->SetSprite(std::make_shared<engine::Sprite>("unknown"));
    object->AddComponent<Ridgefell::ImageMatch>();
    driver.Step(1.0f / 60.0f);
    EXPECT_EQ(image->rectTransform()->rect().size(), (Vector2{30, 40}));
}

}  // namespace
