/*
 * Holds a 2D position, offset or direction as a mutable pair of floats and gives it vector
 * arithmetic. Work that needs just component arithmetic is constexpr and inline, so it can run at
 * compile time. Compound operators and the member forms of Scale and Normalize change the vector
 * in place, while the static functions and free operators return a new value. Both == and != go
 * through operator- and sqrMagnitude, with kEpsilon as the tolerated distance.
 */
#pragma once
// Two-component float vector.

#include "platform/engine/math/Mathf.h"

namespace engine {

// A declaration is enough here because the constructor takes Vector3 by reference, so neither
// header has to include the other.
struct Vector3;

struct Vector2 {
    // A length, not a squared length: code that compares it with sqrMagnitude() must square it
    // first, as operator== does.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    // Not explicit, so that functions returning Vector2 can write just {x, y}.
    constexpr Vector2(float x, float y) : x(x), y(y) {}
    // (x, y); z is dropped.
    explicit Vector2(const Vector3& v);

    // Declared here and defined after the struct, because a constexpr member of type Vector2 needs
    // the complete type.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;

    // Components by index 0-1; another index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY) { x = newX; y = newY; }
    float magnitude() const;
    // Avoids the square root, so it suits comparisons against a squared limit: (3, 4) gives 25.
    // Components beyond about 1.8e19 overflow the float to infinity.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // Unit vector of the same direction; zero when the length is 1e-5 or less.
    Vector2 normalized() const;
    void Normalize() { *this = normalized(); }
    void Scale(const Vector2& scale) { x *= scale.x; y *= scale.y; }
    // Exact component equality (NaN equals NaN), unlike the tolerant ==.
    bool Equals(const Vector2& other) const;

    static constexpr float SqrMagnitude(const Vector2& v) { return v.sqrMagnitude(); }
    static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
    static float Distance(const Vector2& a, const Vector2& b);
    static Vector2 Lerp(const Vector2& a, const Vector2& b, float t);
    // Here t may lie outside 0 to 1 and then extrapolates: from (0, 0) to (10, 20), t = 1.5 gives
    // (15, 30).
    static constexpr Vector2 LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static Vector2 MoveTowards(const Vector2& current, const Vector2& target,
                               float maxDistanceDelta);
    static Vector2 ClampMagnitude(const Vector2& v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector2& from, const Vector2& to);
    // Positive when the turn from -> to is counter-clockwise.
    static float SignedAngle(const Vector2& from, const Vector2& to);
    // The vector turned 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(const Vector2& v) { return {-v.y, v.x}; }
    static Vector2 Reflect(const Vector2& inDirection, const Vector2& inNormal);
    // Leaves both arguments untouched, unlike the member overload, which overwrites its own
    // vector.
    static constexpr Vector2 Scale(const Vector2& a, const Vector2& b) {
        return {a.x * b.x, a.y * b.y};
    }
    static Vector2 Min(const Vector2& a, const Vector2& b);
    static Vector2 Max(const Vector2& a, const Vector2& b);

    constexpr Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
    constexpr Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
    // The factor is taken by value, so v *= v.x still multiplies y by the old x.
    constexpr Vector2& operator*=(float d) { x *= d; y *= d; return *this; }
    // A zero divisor raises no error: nonzero components become infinite and zero components NaN.
    constexpr Vector2& operator/=(float d) { x /= d; y /= d; return *this; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Infinity minus infinity is NaN, so == is false for this constant even when compared with itself.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector2 operator+(const Vector2& a, const Vector2& b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(const Vector2& a, const Vector2& b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(const Vector2& a) { return {-a.x, -a.y}; }
// Component by component, (2, 3) * (4, 5) = (8, 15); for the scalar product use Dot.
constexpr Vector2 operator*(const Vector2& a, const Vector2& b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2 operator/(const Vector2& a, const Vector2& b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator*(const Vector2& a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, const Vector2& a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(const Vector2& a, float d) { return {a.x / d, a.y / d}; }
// Equal when the squared distance is below 1e-10 (a distance of about 1e-5).
constexpr bool operator==(const Vector2& a, const Vector2& b) {
    // A gap of 0.000005 squares to 2.5e-11 and counts as equal. The relation is not transitive: a
    // may equal b and b equal c while a and c differ, so it can't back a hash or an ordering.
    return (a - b).sqrMagnitude() < Vector2::kEpsilon * Vector2::kEpsilon;
}
// As the negation of ==, this is true whenever a component is NaN.
constexpr bool operator!=(const Vector2& a, const Vector2& b) { return !(a == b); }

}  // namespace engine
