/*
 * Models integer 2D coordinates and their conversion to and from the float Vector2. Arithmetic
 * runs through the wrapping helpers, so overflow has a defined result instead of being undefined
 * behaviour. Going to float is implicit, while coming back requires choosing FloorToInt, CeilToInt
 * or RoundToInt. Comparison is exact, with no tolerance.
 */
#pragma once
// Two-component int vector (grid cells, pixel positions). Its int arithmetic wraps around in
// two's complement, as the engine's int type does.

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/WrappingInt.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Implicit, so a cell can be passed where a Vector2 is expected. Floats hold integers exactly
    // up to 16777216; beyond that a component may be rounded.
    constexpr operator Vector2() const {
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Components by index 0-1; another index throws std::out_of_range.
    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY) { x = newX; y = newY; }
    // Takes the root of the int result, so it shares the range limit of sqrMagnitude().
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // The sum fits an int while both components stay within -32767 to 32767; larger ones can wrap,
    // even to a negative value.
    constexpr int sqrMagnitude() const {
        return wrapping::Add(wrapping::Multiply(x, x), wrapping::Multiply(y, y));
    }
    void Scale(const Vector2Int& scale) { *this = Scale(*this, scale); }
    // The upper bound is applied last and wins if the bounds cross: x = 5 with min 10 and max 3
    // gives 3.
    void Clamp(const Vector2Int& min, const Vector2Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
    }

    // Only the subtraction is done in int; the squares are taken in float. Thus (50000, 0) and
    // zero are 50000 apart, although 50000 squared doesn't fit an int.
    static float Distance(const Vector2Int& a, const Vector2Int& b) {
        return Vector2(static_cast<float>(wrapping::Subtract(a.x, b.x)),
                       static_cast<float>(wrapping::Subtract(a.y, b.y)))
            .magnitude();
    }
    static constexpr Vector2Int Scale(const Vector2Int& a, const Vector2Int& b) {
        return {wrapping::Multiply(a.x, b.x), wrapping::Multiply(a.y, b.y)};
    }
    static Vector2Int Min(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static Vector2Int Max(const Vector2Int& a, const Vector2Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // Rounds downwards on both sides of zero, so -0.5 lands in cell -1, where a plain cast would
    // give 0.
    static Vector2Int FloorToInt(const Vector2& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(const Vector2& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
    static Vector2Int RoundToInt(const Vector2& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }

    // Compares both ints exactly; the compiler derives != from it.
    constexpr bool operator==(const Vector2Int&) const = default;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
    return {wrapping::Add(a.x, b.x), wrapping::Add(a.y, b.y)};
}
constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
    return {wrapping::Subtract(a.x, b.x), wrapping::Subtract(a.y, b.y)};
}
// The int minimum has no positive counterpart and stays as it is.
constexpr Vector2Int operator-(const Vector2Int& a) { return {wrapping::Negate(a.x), wrapping::Negate(a.y)}; }
constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) { return Vector2Int::Scale(a, b); }
// Spreads d over both components so that Scale does the wrapping product: (3, -2) * 2 = (6, -4).
constexpr Vector2Int operator*(const Vector2Int& a, int d) { return Vector2Int::Scale(a, {d, d}); }
constexpr Vector2Int operator*(int d, const Vector2Int& a) { return Vector2Int::Scale(a, {d, d}); }
// Integer division, truncating towards zero (see wrapping::Divide).
constexpr Vector2Int operator/(const Vector2Int& a, int d) {
    // (7, -7) / 2 gives (3, -3), which differs from flooring for negative cells. A zero d throws
    // std::domain_error.
    return {wrapping::Divide(a.x, d), wrapping::Divide(a.y, d)};
}

}  // namespace engine
