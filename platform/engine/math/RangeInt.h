#pragma once
// A run of ints from start, length long; end is one past the last, wrapping around in two's
// complement as the engine's int type does.

#include "platform/engine/math/WrappingInt.h"

namespace engine {

struct RangeInt {
    int start = 0;
    int length = 0;

    constexpr RangeInt() = default;
    constexpr RangeInt(int start, int length) : start(start), length(length) {}

    constexpr int end() const { return wrapping::Add(start, length); }

    constexpr bool operator==(const RangeInt&) const = default;
};

}  // namespace engine
