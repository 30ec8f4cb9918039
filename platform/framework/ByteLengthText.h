#pragma once
// The framework's byte-length text, as the player sees it: below 1024 "N Bytes", otherwise the
// length in the largest unit it reaches ("KB" to "EB"), with two decimals in the current culture.

#include <cstdint>
#include <string>

namespace framework {

std::string ByteLengthText(std::int64_t length);

}  // namespace framework
