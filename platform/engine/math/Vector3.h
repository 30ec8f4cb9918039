/*
 * Represents 3D positions, offsets, directions and scales as three mutable floats. Component
 * arithmetic, including Dot and Cross, is constexpr and inline, while operations based on roots or
 * angles are only declared. Statics return new values, and the void members and compound operators
 * modify the vector they are called on. SmoothDamp also writes to an argument, the velocity that
 * its caller carries from one step to the next.
 */
#pragma once
// Three-component float vector (y up, left-handed).

#include <cstddef>

#include "platform/engine/math/Mathf.h"

namespace engine {

// Needed only for the reference parameter of the converting constructor; including the full header
// would tie the two types together.
struct Vector2;

struct Vector3 {
    // Serves both as the shortest length that normalized() still scales to a unit vector and,
    // squared, as the tolerance of ==.
    static constexpr float kEpsilon = 0.00001f;

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : x(x), y(y), z(z) {}
    // Lets {x, y} stand for a vector in the z = 0 plane.
    constexpr Vector3(float x, float y) : x(x), y(y), z(0.0f) {}
    // (x, y, 0).
    explicit Vector3(const Vector2& v);

    // These can't be constexpr in place, since Vector3 is incomplete until its closing brace; the
    // definitions follow the struct.
    static const Vector3 zero;
    static const Vector3 one;
    static const Vector3 up;
    static const Vector3 down;
    static const Vector3 left;
    static const Vector3 right;
    static const Vector3 forward;
    static const Vector3 back;
    static const Vector3 positiveInfinity;
    static const Vector3 negativeInfinity;

    // Components by index 0-2; another index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    void Set(float newX, float newY, float newZ) { x = newX; y = newY; z = newZ; }
    float magnitude() const;
    // Cheaper than magnitude() when only comparing lengths: (1, 2, 2) gives 9, against a length of
    // 3.
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Unit vector of the same direction; zero when the length is 1e-5 or less.
    Vector3 normalized() const;
    // Works in place and returns nothing; the static overload below leaves its argument alone and
    // returns the unit vector.
    void Normalize() { *this = normalized(); }
    void Scale(const Vector3& scale) { x *= scale.x; y *= scale.y; z *= scale.z; }
    // Exact component equality (NaN equals NaN), unlike the tolerant ==.
    bool Equals(const Vector3& other) const;

    static float Magnitude(const Vector3& v) { return v.magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.sqrMagnitude(); }
    static Vector3 Normalize(const Vector3& v) { return v.normalized(); }
    // Positive when the angle between the vectors is below 90 degrees, zero when they are
    // perpendicular, negative beyond that.
    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    // The order matters: Cross(right, up) is forward, while Cross(up, right) is back. Parallel
    // vectors give zero, so check for that before normalizing the result.
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b);
    static Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    // With t outside 0 to 1 the result lies on the line beyond a or b; use Lerp to stay between
    // them.
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target,
                               float maxDistanceDelta);
    // Shortens v to maxLength while keeping its direction; a vector already within the limit comes
    // back unchanged.
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    // Unsigned angle in degrees, 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle signed by the side of axis the turn from -> to lies on.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    // Zero when onNormal is zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // planeNormal needn't have unit length, because Project divides by its squared length.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Expects a unit-length inNormal, since the formula doesn't divide by its length: (1, -1, 0)
    // against up becomes (1, 1, 0).
    static Vector3 Reflect(const Vector3& inDirection, const Vector3& inNormal);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static Vector3 Min(const Vector3& a, const Vector3& b);
    static Vector3 Max(const Vector3& a, const Vector3& b);
    // currentVelocity is both input and output: start it at the current speed, usually zero, and
    // pass the same variable at each step.
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target,
                              Vector3& currentVelocity, float smoothTime, float maxSpeed,
                              float deltaTime);

    constexpr Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    constexpr Vector3& operator*=(float d) { x *= d; y *= d; z *= d; return *this; }
    // The divisor is a copy, so v /= v.x divides y and z by the old x as well. Dividing by zero
    // gives infinities or NaN, not an error.
    constexpr Vector3& operator/=(float d) { x /= d; y /= d; z /= d; return *this; }
};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Useful as the start value of a running Min; negativeInfinity does the same for Max. Neither
// matches itself under ==, as the difference of equal infinities is NaN.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
// The operator takes only a float factor; for two vectors the caller must choose Scale, Dot or
// Cross.
constexpr Vector3 operator*(const Vector3& a, float d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator*(float d, const Vector3& a) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3 operator/(const Vector3& a, float d) { return {a.x / d, a.y / d, a.z / d}; }
// Equal when the squared distance is below 1e-10 (a distance of about 1e-5).
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    // Squaring the tolerance spares a root. Near matches don't chain, so a == b and b == c don't
    // guarantee a == c.
    return (a - b).sqrMagnitude() < Vector3::kEpsilon * Vector3::kEpsilon;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) { return !(a == b); }

}  // namespace engine
