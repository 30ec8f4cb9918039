#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/text/WhiteSpace.h"

namespace Ridgefell {
namespace {

TEST(WhiteSpaceTest, BlankMeansOnlyUnicodeWhiteSpace) {
    struct Case {
        std::string text;
        bool blank;
    };
    for (const Case& c : std::vector<Case>{{"", true},
                                           {" \t\r\n\v\f", true},
                                           {"\u00A0\u3000\u2028\u2029\u202F\u205F\u1680\u2000\u200A\u0085", true},
                                           {" x ", false},
                                           {"\u200B", false},  // zero-width space is not white space
                                           {"\u3000\xFF", false}}) {
        EXPECT_EQ(WhiteSpace::IsBlank(c.text), c.blank) << "'" << c.text << "'";
    }
}

}  // namespace
}  // namespace Ridgefell
