#pragma once
// Component equality and hash rules shared by the value-equality comparers.
// Shifts are done on unsigned values so that no shift is undefined: a left shift drops the bits
// shifted out, a right shift copies the sign bit, as on signed 32-bit integers.

#include <bit>
#include <cmath>
#include <cstdint>

namespace Ridgefell::ComponentHash {

// Equal when the floats compare equal or both are NaN (+0 equals -0).
inline bool FloatEquals(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }

// The bit pattern read as a signed integer; both zeros hash to 0, every NaN to 0x7F800000.
inline std::int32_t Float(float value) {
    if (value == 0.0f) return 0;
    if (std::isnan(value)) return 0x7F800000;
    return std::bit_cast<std::int32_t>(value);
}

inline std::int32_t ShiftLeft(std::int32_t value, int bits) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value) << bits);
}

inline std::int32_t ShiftRight(std::int32_t value, int bits) {
    const auto u = static_cast<std::uint32_t>(value);
    const std::uint32_t sign = value < 0 ? ~(~std::uint32_t{0} >> bits) : 0;
    return static_cast<std::int32_t>((u >> bits) | sign);
}

inline std::int32_t Combine(std::int32_t h0, std::int32_t h1) { return h0 ^ ShiftLeft(h1, 2); }

inline std::int32_t Combine(std::int32_t h0, std::int32_t h1, std::int32_t h2) {
    return Combine(h0, h1) ^ ShiftRight(h2, 2);
}

inline std::int32_t Combine(std::int32_t h0, std::int32_t h1, std::int32_t h2, std::int32_t h3) {
    return Combine(h0, h1, h2) ^ ShiftRight(h3, 1);
}

}  // namespace Ridgefell::ComponentHash
