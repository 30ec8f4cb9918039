/*
 * Extends the integer grid vector to three axes and links it to Vector3 and Vector2Int. Sums,
 * products and quotients go through the wrapping helpers, and the vector operators for products
 * build on the static Scale. Widening to Vector3 is implicit, whereas dropping z needs a cast and
 * coming from floats needs a named rounding function. Equality is exact.
 */
#pragma once
// Three-component int vector (grid cells, tile positions). Its int arithmetic wraps around in
// two's complement, as the engine's int type does.

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/WrappingInt.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // z may be left out and is then 0, so {x, y} names a cell in the base layer.
    constexpr Vector3Int(int x, int y, int z = 0) : x(x), y(y), z(z) {}
    // Exact for components up to 16777216 in size; larger ones may round to a neighbouring float.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // Drops z.
    constexpr explicit operator Vector2Int() const { return {x, y}; }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // Components by index 0-2; another index throws std::out_of_range.
    int& operator[](int index);
    int operator[](int index) const;

    void Set(int newX, int newY, int newZ) { x = newX; y = newY; z = newZ; }
    float magnitude() const { return Mathf::Sqrt(static_cast<float>(sqrMagnitude())); }
    // Each component may reach 26754 in size before the sum of three squares can exceed the int
    // range and wrap; magnitude() has the same limit.
    constexpr int sqrMagnitude() const {
        return wrapping::Add(wrapping::Add(wrapping::Multiply(x, x), wrapping::Multiply(y, y)),
                             wrapping::Multiply(z, z));
    }
    void Scale(const Vector3Int& scale) { *this = Scale(*this, scale); }
    // Clamps each axis on its own to the inclusive range from min to max. Where min exceeds max,
    // the result is max, because that bound is applied last.
    void Clamp(const Vector3Int& min, const Vector3Int& max) {
        x = Mathf::Min(max.x, Mathf::Max(min.x, x));
        y = Mathf::Min(max.y, Mathf::Max(min.y, y));
        z = Mathf::Min(max.z, Mathf::Max(min.z, z));
    }

    // Subtracts in int but squares in float, so far-apart cells don't hit the limit of
    // sqrMagnitude(). The differences themselves must still fit an int.
    static float Distance(const Vector3Int& a, const Vector3Int& b) {
        return Vector3(static_cast<float>(wrapping::Subtract(a.x, b.x)),
                       static_cast<float>(wrapping::Subtract(a.y, b.y)),
                       static_cast<float>(wrapping::Subtract(a.z, b.z)))
            .magnitude();
    }
    // The single place where vector products are formed; the three * operators and the member
    // Scale rely on it.
    static constexpr Vector3Int Scale(const Vector3Int& a, const Vector3Int& b) {
        return {wrapping::Multiply(a.x, b.x), wrapping::Multiply(a.y, b.y), wrapping::Multiply(a.z, b.z)};
    }
    static Vector3Int Min(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3Int Max(const Vector3Int& a, const Vector3Int& b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    // Use this to find the cell containing a point: (-0.2, 1.7, 3) gives (-1, 1, 3), whereas
    // casting would put x in cell 0.
    static Vector3Int FloorToInt(const Vector3& v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    // Picks the nearest grid point; how an exact half is resolved is up to Mathf::RoundToInt.
    static Vector3Int RoundToInt(const Vector3& v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    // Defaulted, so a newly added field joins the comparison by itself, and != follows from it.
    constexpr bool operator==(const Vector3Int&) const = default;
};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
    return {wrapping::Add(a.x, b.x), wrapping::Add(a.y, b.y), wrapping::Add(a.z, b.z)};
}
constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
    return {wrapping::Subtract(a.x, b.x), wrapping::Subtract(a.y, b.y), wrapping::Subtract(a.z, b.z)};
}
// Negating the int minimum wraps back to the minimum, so a negated component isn't certain to
// change sign.
constexpr Vector3Int operator-(const Vector3Int& a) {
    return {wrapping::Negate(a.x), wrapping::Negate(a.y), wrapping::Negate(a.z)};
}
constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) { return Vector3Int::Scale(a, b); }
// Repeats d on all axes; the third d is essential, because {d, d} would leave z multiplied by 0.
constexpr Vector3Int operator*(const Vector3Int& a, int d) { return Vector3Int::Scale(a, {d, d, d}); }
constexpr Vector3Int operator*(int d, const Vector3Int& a) { return Vector3Int::Scale(a, {d, d, d}); }
// Integer division, truncating towards zero (see wrapping::Divide).
constexpr Vector3Int operator/(const Vector3Int& a, int d) {
    // (7, -7, 9) / 2 gives (3, -3, 4). If d is zero, std::domain_error is thrown and no vector is
    // produced.
    return {wrapping::Divide(a.x, d), wrapping::Divide(a.y, d), wrapping::Divide(a.z, d)};
}

}  // namespace engine
