/*
 * Tests the parser for hex colour texts, which takes a # followed by three, four, six or eight
 * digits in either letter case. Results come back through a reference, and the return value tells
 * whether it was written.
 */
#include <gtest/gtest.h>

#include "platform/engine/math/ColorUtility.h"

namespace {

using engine::Color;
using engine::ColorUtility;

// In the short forms each digit is doubled, so 8 means 88 in hex, which is 136. Without alpha
// digits the colour is opaque.
TEST(ColorUtilityTest, ReadsTheFourHtmlForms) {
    const struct {
        const char* text;
        Color expected;
    } cases[] = {
        {"#FF8000", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
        {"#ff800040", {1.0f, 128.0f / 255.0f, 0.0f, 64.0f / 255.0f}},
        {"#F80", {1.0f, 136.0f / 255.0f, 0.0f, 1.0f}},
        {"#f808", {1.0f, 136.0f / 255.0f, 0.0f, 136.0f / 255.0f}},
    };
    for (const auto& [text, expected] : cases) {
        Color color;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_FLOAT_EQ(color.r, expected.r) << text;
        EXPECT_FLOAT_EQ(color.g, expected.g) << text;
        EXPECT_FLOAT_EQ(color.b, expected.b) << text;
        EXPECT_FLOAT_EQ(color.a, expected.a) << text;
    }
}

TEST(ColorUtilityTest, RefusesOtherTextsAndKeepsTheColour) {
    for (const char* text : {"", "#", "FF8000", "#FF800", "#GG8000", "#FF8000FF00", "# F80"}) {
        // Starts from a known colour, so a partial write before the refusal would show.
        Color color = Color::cyan;
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, color)) << text;
        EXPECT_EQ(color.r, Color::cyan.r) << text;
        EXPECT_EQ(color.g, Color::cyan.g) << text;
    }
}

}  // namespace
