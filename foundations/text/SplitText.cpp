/*
 * Fills the last part and opens a new one at each separator; empty text gives one empty part.
 */
#include "foundations/text/SplitText.h"

namespace Ridgefell {

std::vector<std::string> SplitKeepingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts(1);
    for (const char unit : text)
        if (unit == separator) parts.emplace_back();
        else parts.back() += unit;
    return parts;
}

}  // namespace Ridgefell
