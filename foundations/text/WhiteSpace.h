#pragma once
// Unicode white space in UTF-8 text: the characters that count as white space wherever a text
// is tested for being blank (tabs, line breaks, the space separators such as U+00A0 and
// U+3000, the line and paragraph separators). Pure functions.

#include <string_view>

namespace Ridgefell {

// True when the text is empty or holds only white space; a byte that is not part of valid
// UTF-8 counts as a character that is not white space.
bool IsBlank(std::string_view utf8);

}  // namespace Ridgefell
