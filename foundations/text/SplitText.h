#pragma once
// Splitting a text at a separator character, as the text's own split does: n separators give
// n + 1 parts, empty parts kept. Pure function; any thread.

#include <string>
#include <string_view>
#include <vector>

namespace Ridgefell {

std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator);

}  // namespace Ridgefell
