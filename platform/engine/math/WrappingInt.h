#pragma once
// Int arithmetic that wraps around in two's complement, as the engine's int type does, where
// plain C++ int overflow is undefined. Computed on unsigned values, whose arithmetic is modular;
// the conversion back to int is modular too.

#include <stdexcept>

namespace engine::wrapping {

constexpr int Add(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) + static_cast<unsigned>(b));
}
constexpr int Subtract(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) - static_cast<unsigned>(b));
}
constexpr int Multiply(int a, int b) {
    return static_cast<int>(static_cast<unsigned>(a) * static_cast<unsigned>(b));
}
constexpr int Negate(int a) { return static_cast<int>(0u - static_cast<unsigned>(a)); }

// Truncates towards zero; the one quotient out of range (the int minimum by -1) wraps to the
// minimum. A zero divisor throws std::domain_error, as the engine's division raises.
constexpr int Divide(int a, int b) {
    if (b == 0) throw std::domain_error("Attempted to divide by zero.");
    return b == -1 ? Negate(a) : a / b;
}

}  // namespace engine::wrapping
