/*
 * Implements the Vector3 operations that need square roots, trigonometry or clamping. Many forward
 * to the vector_algorithms templates, which reach back into Vector3 for its operators, Dot and
 * kEpsilon, so changing those changes the results here. SmoothDamp is the one stateful operation,
 * and its state lives with the caller.
 */
#include "platform/engine/math/Vector3.h"

#include <stdexcept>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/VectorAlgorithms.h"

namespace engine {

Vector3::Vector3(const Vector2& v) : x(v.x), y(v.y), z(0.0f) {}

float& Vector3::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        default: throw std::out_of_range("Invalid Vector3 index!");
    }
}

// The cast lets both overloads share one switch; nothing is written through it.
float Vector3::operator[](int index) const { return const_cast<Vector3&>(*this)[index]; }

float Vector3::magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

Vector3 Vector3::normalized() const { return vector_algorithms::Normalized(*this); }

bool Vector3::Equals(const Vector3& other) const {
    return Mathf::SameValue(x, other.x) && Mathf::SameValue(y, other.y) &&
           Mathf::SameValue(z, other.z);
}

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).magnitude(); }

// Clamping t keeps the result between a and b, so t = 1.5 yields the same as t = 1.
Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

// Returns target itself once it is within reach, so repeated steps end there exactly. From zero to
// (10, 0, 0), a step of 3 gives (3, 0, 0); a negative step moves away.
Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    return vector_algorithms::ClampMagnitude(v, maxLength);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return vector_algorithms::Angle(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The cross product is perpendicular to the turn, and its dot product with axis supplies the
    // sign. From right to up this is +90 around forward and -90 around back.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    return vector_algorithms::Project(v, onNormal);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    // Removes the part of v along the normal: (3, 4, 0) with normal up leaves (3, 0, 0). A zero
    // normal returns v unchanged, since Project then yields zero.
    return v - Project(v, planeNormal);
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    return vector_algorithms::Reflect(inDirection, inNormal);
}

Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}

Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}

// Advances a critically damped spring by one step. The caller keeps currentVelocity between calls,
// as each step continues from the speed the last one left.
Vector3 Vector3::SmoothDamp(const Vector3& current, const Vector3& target,
                            Vector3& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
    // The floor keeps the division below finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float t = omega * deltaTime;
    // Approximates exp(-t) without calling it: t = 1 gives 1 / 2.715, about 0.368.
    const float decay = 1.0f / (1.0f + t + 0.48f * t * t + 0.235f * t * t * t);
    // Caps the offset being smoothed, and so the speed: maxSpeed 10 and smoothTime 0.5 allow at
    // most 5 units.
    const Vector3 change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    const Vector3 limitedTarget = current - change;
    // Must be computed before currentVelocity is overwritten, because it uses the old speed.
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    Vector3 output = limitedTarget + (change + temp) * decay;
    // Never overshoot the original target.
    if (Dot(target - current, output - target) > 0.0f) {
        // The positive dot product means output has passed target as seen from current. Assigning
        // output first makes the velocity below zero, so the motion rests at the target.
        output = target;
        currentVelocity = (output - target) / deltaTime;
    }
    return output;
}

}  // namespace engine
