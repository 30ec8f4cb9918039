// Blank texts: empty or only Unicode white space, in UTF-8.

#include <gtest/gtest.h>

#include "foundations/text/WhiteSpace.h"

namespace {

TEST(WhiteSpace, BlankIsEmptyOrOnlyUnicodeWhiteSpace) {
    const struct {
        const char* text;
        bool blank;
    } cases[] = {
        {"", true},
        {" \t\r\n\v\f", true},
        {"\u00A0", true},
        {"\u3000\u3000", true},
        {" \u2003\u2028\u2029\u202F\u205F\u1680\u0085 ", true},
        {"A", false},
        {" \u00A0B ", false},
        {"\u200B", false},  // zero width space is a format character, not white space
        {"\xC2", false},    // a cut sequence
        {"\xA0", false},    // the Latin-1 byte of U+00A0 is not UTF-8
    };
    for (const auto& c : cases) EXPECT_EQ(Ridgefell::IsBlank(c.text), c.blank) << '"' << c.text << '"';
}

}  // namespace
