/*
 * Checks that percent-escaping and unescaping undo each other over a table of cases, and that
 * unescaping keeps plus signs and malformed percent signs unchanged.
 */
#include "platform/web/WebUtility.h"

#include <gtest/gtest.h>

namespace framework {
namespace {

struct EscapeCase {
    std::string text;
    std::string escaped;
};

TEST(WebUtilityTest, EscapesEverythingButTheUnreservedCharactersAndUnescapesBack) {
    // The zero-byte case passes its length, since a plain literal would end at that byte.
    const EscapeCase cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b+c", "a%20b%2Bc"},
        {"k=v&x/y?z#", "k%3Dv%26x%2Fy%3Fz%23"},
        {"Grüße", "Gr%C3%BC%C3%9Fe"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WebUtility::EscapeString(c.text), c.escaped) << c.escaped;
        EXPECT_EQ(WebUtility::UnescapeString(c.escaped), c.text) << c.escaped;
    }
}

TEST(WebUtilityTest, UnescapeLeavesPlusSignsAndStrayPercentSignsAsTheyStand) {
    EXPECT_EQ(WebUtility::UnescapeString("a+b"), "a+b");
    EXPECT_EQ(WebUtility::UnescapeString("100%"), "100%");
    EXPECT_EQ(WebUtility::UnescapeString("%zz%4"), "%zz%4");
    // Unescaping accepts lower-case hex digits, although escaping writes upper case.
    EXPECT_EQ(WebUtility::UnescapeString("%e4%b8%ad"), "中");
}

}  // namespace
}  // namespace framework
