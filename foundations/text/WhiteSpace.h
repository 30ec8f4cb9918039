#pragma once
// Blank-text test over UTF-8 by the Unicode White_Space property: besides the ASCII spaces it
// counts U+0085, U+00A0, U+1680, U+2000..U+200A, U+2028, U+2029, U+202F, U+205F and U+3000.
// Pure function; bytes that are not valid UTF-8 are not white space.

#include <string_view>

namespace Ridgefell::WhiteSpace {

// True for the empty text and for text made only of white space.
bool IsBlank(std::string_view utf8);

}  // namespace Ridgefell::WhiteSpace
