// The converter behind every text that crosses into or out of the scripts.

#include "platform/script/Utf16Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// One text as bytes, the UTF-16 units expected from it, and the bytes expected on encoding those
// units again. For malformed input `back` differs from `utf8`: it holds EF BF BD, the encoding of
// U+FFFD, where bytes were replaced.
struct Utf8Case {
    const char* what;
    std::string utf8;
    std::u16string units;
    std::string back;  // the text the units give again
};

TEST(Utf16Text, Utf8ToUnitsAndBack) {
    // The number of replacements matters: the cut sequence E2 82 gives one U+FFFD, while two stray
    // 80 bytes give two. Texts with U+0000 need the `s` suffix, as a plain literal would end at
    // the first zero. Some literals are split so that a following digit is not read as part of the
    // hex escape.
    const Utf8Case cases[] = {
        {"empty", "", u"", ""},
        {"embedded U+0000", "a\0b"s, u"a\0b"s, "a\0b"s},
        {"only U+0000", "\0\0"s, u"\0\0"s, "\0\0"s},
        {"two-byte", "caf\xC3\xA9", u"caf\u00E9", "caf\xC3\xA9"},
        {"CJK", "\xE5\xB1\xB1\xE9\x81\x93", u"\u5C71\u9053", "\xE5\xB1\xB1\xE9\x81\x93"},
        {"astral", "\xF0\x9F\x9A\xB5!", u"\U0001F6B5!", "\xF0\x9F\x9A\xB5!"},
        {"Latin-1 byte", "caf\xE9 au lait", u"caf\uFFFD au lait", "caf\xEF\xBF\xBD au lait"},
        {"two stray bytes", "a\x80\x80z", u"a\uFFFD\uFFFDz", "a\xEF\xBF\xBD\xEF\xBF\xBDz"},
        {"cut sequence at the end", "ab\xE2\x82", u"ab\uFFFD", "ab\xEF\xBF\xBD"},
        {"cut sequence before ASCII", "\xE2\x82" "x", u"\uFFFDx", "\xEF\xBF\xBDx"},
        {"cut sequence before another", "\xE2\xC3\xA9", u"\uFFFD\u00E9", "\xEF\xBF\xBD\xC3\xA9"},
        {"overlong U+0000", "\xC0\x80", u"\uFFFD", "\xEF\xBF\xBD"},
        {"encoded surrogate", "\xED\xA0\x80z", u"\uFFFDz", "\xEF\xBF\xBDz"},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD", "\xEF\xBF\xBD"},
        {"bad byte between long ASCII runs", "0123456789abcdefgh\xFF" "0123456789\0"s,
         u"0123456789abcdefgh\uFFFD0123456789\0"s, "0123456789abcdefgh\xEF\xBF\xBD" "0123456789\0"s},
    };
    for (const Utf8Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::u16string units = script::Utf8ToUtf16(c.utf8);
        EXPECT_EQ(units, c.units);
        EXPECT_EQ(script::Utf16ToUtf8(units), c.back);
    }
}

// Checked in one direction only, since a replaced surrogate cannot be recovered from the UTF-8.
struct UnitsCase {
    const char* what;
    std::u16string units;
    std::string utf8;
};

TEST(Utf16Text, UnpairedSurrogatesBecomeReplacements) {
    const UnitsCase cases[] = {
        {"lone lead", u"a\xD800"s + u"b", "a\xEF\xBF\xBD" "b"},
        {"lone lead at the end", u"ab"s + u"\xDBFF", "ab\xEF\xBF\xBD"},
        {"lone trail", u"\xDC00"s + u"z", "\xEF\xBF\xBDz"},
        {"pair in the wrong order", u"\xDC00\xD800"s, "\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"lead before a lead and its trail", u"\xD83D\xD83D\xDEB5"s, "\xEF\xBF\xBD\xF0\x9F\x9A\xB5"},
        {"pair", u"\xD83D\xDEB5"s, "\xF0\x9F\x9A\xB5"},
        {"lone lead after a long ASCII run", u"0123456789abcdef\xD800"s + u"0123456789", "0123456789abcdef\xEF\xBF\xBD" "0123456789"},
    };
    for (const UnitsCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(script::Utf16ToUtf8(c.units), c.utf8);
    }
}

TEST(Utf16Text, FirstInvalidByte) {
    EXPECT_EQ(script::FirstInvalidUtf8("plain \xE5\xB1\xB1 text"), std::string::npos);
    // The offset is that of the first bad byte: 'a' and 'b' take 0 and 1, so E9 is at 2 and the
    // later FF has no effect.
    EXPECT_EQ(script::FirstInvalidUtf8("ab\xE9" "cd\xFF"), 2u);
    // A cut sequence is reported at its lead byte, not at the point where the text ends.
    EXPECT_EQ(script::FirstInvalidUtf8("\xE2\x82"), 0u);
}

}  // namespace
