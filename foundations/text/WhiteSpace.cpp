#include "foundations/text/WhiteSpace.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Ridgefell::WhiteSpace {

bool IsBlank(std::string_view utf8) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(utf8.data());
    const auto length = static_cast<std::int32_t>(utf8.size());
    std::int32_t offset = 0;
    while (offset < length) {
        UChar32 code = 0;
        U8_NEXT(bytes, offset, length, code);
        if (code < 0 || !u_isUWhiteSpace(code)) return false;
    }
    return true;
}

}  // namespace Ridgefell::WhiteSpace
