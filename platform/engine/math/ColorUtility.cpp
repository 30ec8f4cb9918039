/*
 * Turns a hexadecimal colour text into float channels, checking the prefix and length first and
 * each digit as it is read.
 */
#include "platform/engine/math/ColorUtility.h"

#include <array>

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // Cannot be mistaken for a digit value, so callers test for a negative result.
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty() || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const bool shortForm = digits.size() == 3 || digits.size() == 4;
    if (!shortForm && digits.size() != 6 && digits.size() != 8) return false;
    const std::size_t width = shortForm ? 1 : 2;
    // Alpha keeps this 1 when the text has only three channels.
    std::array<float, 4> channels{1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t channel = 0; channel * width < digits.size(); ++channel) {
        int value = 0;
        for (std::size_t i = 0; i < width; ++i) {
            const int digit = HexDigit(digits[channel * width + i]);
            if (digit < 0) return false;
            value = value * 16 + digit;
        }
        // Multiplying by 17 doubles a single digit: 8 becomes 136, the same as 88 in hexadecimal.
        channels[channel] = static_cast<float>(shortForm ? value * 17 : value) / 255.0f;
    }
    // Assigned only after every digit has passed, which leaves the caller's colour untouched on
    // failure.
    color = Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

}  // namespace engine
