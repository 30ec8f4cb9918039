/*
 * Carries four floats that can be plain data or a 3D point or direction with a homogeneous w.
 * Lengths, dot products and equality count w like the other components, and nothing here divides
 * by it. Conversions to and from the smaller vectors are explicit, since they drop components or
 * fill them with zeros. The free operators return new values.
 */
#pragma once
// Four-component float vector (also the homogeneous form of points and directions).

#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

// A default-constructed value is all zeros, w included; the Normalized template relies on this for
// its result on very short input.
struct Vector4 {
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w becomes 0, the homogeneous form of a direction, which translation doesn't move; for a
    // point pass w = 1 explicitly.
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z), w(0.0f) {}
    // (x, y, z, 0) and (x, y, 0, 0).
    constexpr explicit Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    constexpr explicit Vector4(const Vector2& v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w (and z).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    // Copies x and y as they are, with no division by w.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;

    // Components by index 0-3; another index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ, float newW) { *this = {newX, newY, newZ, newW}; }
    float magnitude() const;
    // w adds to the length: the point (0, 0, 0, 1) has length 1, not 0.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    // Unit vector of the same direction; zero when the length is 1e-5 or less.
    Vector4 normalized() const;
    void Normalize() { *this = normalized(); }
    // The static Scale finishes its result before the assignment, so v.Scale(v) squares each
    // component correctly.
    void Scale(const Vector4& scale) { *this = Scale(*this, scale); }
    // Exact component equality (NaN equals NaN), unlike the tolerant ==.
    bool Equals(const Vector4& other) const;

    // To get the 3D dot product from homogeneous values, w must be 0 in at least one of them.
    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    // Interpolates w too, so blending a point (w = 1) with a direction (w = 0) halfway gives w =
    // 0.5.
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                a.w + (b.w - a.w) * t};
    }
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target,
                               float maxDistanceDelta);
    static Vector4 Project(const Vector4& a, const Vector4& b);
    // The only component-wise product here, as operator* accepts just a float factor.
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Min(const Vector4& a, const Vector4& b);
    static Vector4 Max(const Vector4& a, const Vector4& b);
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{
    Mathf::NegativeInfinity, Mathf::NegativeInfinity, Mathf::NegativeInfinity,
    Mathf::NegativeInfinity};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
// Forwards to the overload above, so both orders give identical results.
constexpr Vector4 operator*(float d, const Vector4& a) { return a * d; }
// A zero d isn't checked and yields infinities or NaN by the float rules.
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// Equal when the squared distance is below 1e-10 (a distance of about 1e-5).
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    // w takes part, so a point and a direction with the same x, y and z are unequal. A NaN
    // component makes the result false.
    return (a - b).sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) { return !(a == b); }

}  // namespace engine
