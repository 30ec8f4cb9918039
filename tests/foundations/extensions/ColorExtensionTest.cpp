/*
 * Checks colour copies with one RGB or HSV component changed, plus fading and tinting; each helper
 * returns a new colour.
 */
#include <gtest/gtest.h>

#include "foundations/extensions/ColorExtension.h"

using engine::Color;

TEST(ColorExtension, ChannelCopiesFadeAndTint) {
    const Color red(1, 0, 0, 1);
    EXPECT_TRUE(ColorExtension::NewG(red, 0.5f).Equals(Color(1, 0.5f, 0, 1)));
    EXPECT_TRUE(ColorExtension::NewA(red, 0.25f).Equals(Color(1, 0, 0, 0.25f)));
    EXPECT_TRUE(ColorExtension::Fade(red, 0, 0.5f).Equals(Color(1, 0, 0, 0.5f)));
    // An overshooting amount stops alpha at 0 instead of going negative.
    EXPECT_TRUE(ColorExtension::Fade(red, 0, 3).Equals(Color(1, 0, 0, 0)));
    EXPECT_TRUE(ColorExtension::Tint(Color(0, 0, 0, 1), Color(1, 1, 1, 1), 0.25f).Equals(Color(0.25f, 0.25f, 0.25f, 1)));
}

TEST(ColorExtension, HsvCopiesReplaceOneComponentAndGiveAlphaOne) {
    const Color halfRed(1, 0, 0, 0.5f);
    EXPECT_EQ(ColorExtension::ToHSV(halfRed).ToString(), "(0, 255, 255)");
    const Color green = ColorExtension::NewH(halfRed, 120);
    EXPECT_NEAR(green.r, 0.0f, 0.01f);
    EXPECT_NEAR(green.g, 1.0f, 0.01f);
    EXPECT_EQ(green.a, 1.0f);
    // Without saturation the hue no longer matters, which leaves white at full value.
    EXPECT_TRUE(ColorExtension::NewS(halfRed, 0).Equals(Color(1, 1, 1, 1)));
    // 510 is twice the full value of 255, so red becomes 2.
    EXPECT_TRUE(ColorExtension::NewV(halfRed, 510).Equals(Color(2, 0, 0, 1)));  // unchecked
}
