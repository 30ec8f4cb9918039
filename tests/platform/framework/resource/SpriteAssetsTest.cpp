/*
 * Checks how a parsed asset turns into a sprite, from JSON text alone and with no engine set up.
 * Sprites are shared by asset path, so the tests depend on the paths they use.
 */
#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/framework/resource/SpriteAssets.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace {

using framework::AssetFiles;
using framework::SpriteAssets;

TEST(SpriteAssetsTest, ASpriteAssetGivesOneSizedSpritePerPath) {
    const auto asset = AssetFiles::Parse("Assets/UI/UISprites/1/Guide/Ranger.png", R"({"$type": "Sprite", "size": [128, 64]})");
    const auto sprite = SpriteAssets::Of(asset);
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->name(), "Ranger.png");
    EXPECT_EQ(sprite->size(), (engine::Vector2{128, 64}));
    // Another size under the same path brings back the sprite made first: the path decides
    // identity, not the asset object.
    const auto again = AssetFiles::Parse("Assets/UI/UISprites/1/Guide/Ranger.png", R"({"$type": "Sprite", "size": [1, 1]})");
    EXPECT_EQ(SpriteAssets::Of(again).get(), sprite.get());

    // A size that is not a pair of numbers still gives a sprite, sized zero.
    const auto unsized = SpriteAssets::Of(AssetFiles::Parse("Assets/Plain.png", R"({"$type": "Sprite", "size": "big"})"));
    ASSERT_TRUE(unsized);
    EXPECT_EQ(unsized->size(), engine::Vector2::zero);
}

TEST(SpriteAssetsTest, OtherAssetsGiveNoSprite) {
    engine::LogCapture log;
    EXPECT_FALSE(SpriteAssets::Of(nullptr));
    EXPECT_FALSE(SpriteAssets::Of(AssetFiles::Parse("Assets/Notes.txt", R"({"$type": "TextAsset", "text": ""})")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Not a sprite asset: Assets/Notes.txt"));
}

}  // namespace
