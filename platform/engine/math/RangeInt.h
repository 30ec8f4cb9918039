#pragma once
// A run of ints from start, length long; end is one past the last.

namespace engine {

struct RangeInt {
    int start = 0;
    int length = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(int start, int length) : start(start), length(length) {}

    constexpr int end() const { return start + length; }

    constexpr bool operator==(const RangeInt&) const = default;
};

}  // namespace engine
