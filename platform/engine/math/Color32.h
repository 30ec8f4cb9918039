#pragma once
// RGBA colour with one byte per channel.

#include <cstdint>

#include "platform/engine/math/Color.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a)
        : r(r), g(g), b(b), a(a) {}
    // Each channel clamped to [0, 1], scaled by 255 and rounded (halves to even).
    Color32(const Color& c);

    // Channels by index 0-3 (r, g, b, a); another index throws std::out_of_range.
    std::uint8_t& operator[](int index);
    std::uint8_t operator[](int index) const;

    // t is clamped to [0, 1]; channels are truncated to bytes.
    static Color32 Lerp(const Color32& from, const Color32& to, float t);
    static Color32 LerpUnclamped(const Color32& from, const Color32& to, float t);

    constexpr bool operator==(const Color32&) const = default;
};

}  // namespace engine
