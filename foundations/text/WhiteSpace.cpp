#include "foundations/text/WhiteSpace.h"

#include <array>

namespace Ridgefell {
namespace {

// U+0009..U+000D, U+0020, U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F,
// U+205F and U+3000, as UTF-8.
constexpr std::array<std::string_view, 25> kWhiteSpace = {
    "\t",           "\n",           "\v",           "\f",           "\r",           " ",
    "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81", "\xE2\x80\x82",
    "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88",
    "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F",
    "\xE3\x80\x80",
};

// The length of the white-space character at the start of `text`; 0 when there is none.
std::size_t LeadingWhiteSpace(std::string_view text) {
    for (const std::string_view space : kWhiteSpace)
        if (text.starts_with(space)) return space.size();
    return 0;
}

}  // namespace

bool IsBlank(std::string_view utf8) {
    while (!utf8.empty()) {
        const std::size_t length = LeadingWhiteSpace(utf8);
        if (length == 0) return false;
        utf8.remove_prefix(length);
    }
    return true;
}

}  // namespace Ridgefell
