#include "platform/framework/ByteLengthText.h"

#include <array>

#include "platform/engine/NumberText.h"

namespace framework {

std::string ByteLengthText(std::int64_t length) {
    if (length < 1024) return std::to_string(length) + " Bytes";
    static constexpr std::array<const char*, 6> kUnits = {" KB", " MB", " GB", " TB", " PB", " EB"};
    double divisor = 1024.0;
    std::size_t unit = 0;
    // The first unit whose next bound the length stays under; exabytes for the rest.
    while (unit + 1 < kUnits.size() && static_cast<double>(length) >= divisor * 1024.0) {
        divisor *= 1024.0;
        ++unit;
    }
    return engine::NumberText::FormatFixed(static_cast<double>(length) / divisor, 2) + kUnits[unit];
}

}  // namespace framework
