/*
 * Converts between float and byte colours and blends byte colours. The two directions to a byte
 * differ: conversion from Color clamps and rounds, while interpolation truncates.
 */
#include "platform/engine/math/Color32.h"

#include <stdexcept>
#include <string>

namespace engine {
namespace {

// 0.5 becomes 127.5 and rounds to the even 128. Clamping first keeps the value within a byte.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

// The byte an interpolated channel truncates to; wraps like the runtime's byte cast when t
// lies outside [0, 1].
std::uint8_t InterpolatedByte(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is taken as int, so it can be negative: 200 to 100 at 0.5 gives 150.
    const float value = static_cast<float>(from) + static_cast<float>(to - from) * t;
    // Going through int makes the wrap well defined: 300 becomes 44.
    return static_cast<std::uint8_t>(static_cast<int>(value));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

std::uint8_t& Color32::operator[](int index) {
    switch (index) {
        case 0: return r;
        case 1: return g;
        case 2: return b;
        case 3: return a;
        default: throw std::out_of_range("Invalid Color32 index(" + std::to_string(index) + ")!");
    }
}

std::uint8_t Color32::operator[](int index) const { return const_cast<Color32&>(*this)[index]; }

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    return LerpUnclamped(from, to, Mathf::Clamp01(t));
}

Color32 Color32::LerpUnclamped(const Color32& from, const Color32& to, float t) {
    return {InterpolatedByte(from.r, to.r, t), InterpolatedByte(from.g, to.g, t),
            InterpolatedByte(from.b, to.b, t), InterpolatedByte(from.a, to.a, t)};
}

}  // namespace engine
