#include <gtest/gtest.h>

#include "foundations/text/TextEncoding.h"

namespace {

// UTF-8 input is kept byte for byte when valid; each byte of a bad sequence becomes U+FFFD.
TEST(TextEncodingTest, Utf8InputIsKeptOrRepairedByteByByte) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;
    };
    const std::string fffd = "\xEF\xBF\xBD";
    const Case cases[] = {
        {"ascii", "trail 7", "trail 7"},
        {"two to four byte forms", "\xC3\xA9 \xE5\xB1\xB1 \xF0\x9F\x9A\xB2", "\xC3\xA9 \xE5\xB1\xB1 \xF0\x9F\x9A\xB2"},
        {"embedded zero", std::string("a\0b", 3), std::string("a\0b", 3)},
        {"lone lead byte", "a\xC3", "a" + fffd},
        {"stray continuation", "\x80z", fffd + "z"},
        {"overlong slash", "\xC0\xAF", fffd + fffd},
        {"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        // Past U+10FFFF: the system converter takes it, and so it stays.
        {"past the last code point", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Ridgefell::TextEncoding::ToUtf8(c.bytes, "UTF-8"), c.text) << c.name;
    }
}

}  // namespace
