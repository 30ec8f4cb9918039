/*
 * Checks how rich text is counted and cut for a typing effect: tags cost no characters, and tags
 * beyond the cut are still returned, so each partial text stays balanced.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/RichText.h"

namespace {

TEST(RichTextTest, TypedPartsKeepEveryTagAndCountCharactersOutsideThem) {
    const std::string text = "Go <color=#F2A23A>up 山</color> <b>now</b>";
    // "Go " is 3, "up 山" 4, the space 1 and "now" 3.
    EXPECT_EQ(engine::RichTextCharacterCount(text), 11);
    const struct {
        int count;
        const char* expected;
    } cases[] = {
        {0, "<color=#F2A23A></color><b></b>"},
        {4, "Go <color=#F2A23A>u</color><b></b>"},
        {7, "Go <color=#F2A23A>up 山</color><b></b>"},
        {9, "Go <color=#F2A23A>up 山</color> <b>n</b>"},
        {11, "Go <color=#F2A23A>up 山</color> <b>now</b>"},
        {40, "Go <color=#F2A23A>up 山</color> <b>now</b>"},
    };
    // A count past the end, such as 40, gives the whole text.
    for (const auto& [count, expected] : cases) EXPECT_EQ(engine::RichTextTypedPart(text, count), expected) << count;
}

TEST(RichTextTest, UnknownTagsAndCharactersBeyondTheBasicPlaneAreText) {
    // "<u>" is no tag of ours; the mountain emoji is one character of two code units.
    const std::string text = "<u>\xF0\x9F\x8F\x94!";
    // The unknown tag counts as 3, the emoji and "!" as 1 each.
    EXPECT_EQ(engine::RichTextCharacterCount(text), 5);
    EXPECT_EQ(engine::RichTextTypedPart(text, 4), "<u>\xF0\x9F\x8F\x94");
    EXPECT_EQ(engine::RichTextTypedPart(text, 3), "<u>");
}

}  // namespace
