/*
 * Implements the two-component vector operations. Normalising, stepping, length clamping, angles
 * and reflection are handed to the shared vector_algorithms templates, while component access,
 * signed angles and per-component minimum and maximum are worked out here.
 */
#include "platform/engine/math/Vector2.h"

#include <stdexcept>

#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/VectorAlgorithms.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float& Vector2::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        default: throw std::out_of_range("Invalid Vector2 index!");
    }
}

// The cast lets both overloads share one switch and range check; the element is only read and
// returned by value.
float Vector2::operator[](int index) const { return const_cast<Vector2&>(*this)[index]; }

float Vector2::magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const { return vector_algorithms::Normalized(*this); }

bool Vector2::Equals(const Vector2& other) const {
    return Mathf::SameValue(x, other.x) && Mathf::SameValue(y, other.y);
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    // The clamp keeps the result between a and b; LerpUnclamped is the one that extrapolates.
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target,
                             float maxDistanceDelta) {
    return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    return vector_algorithms::ClampMagnitude(v, maxLength);
}

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    return vector_algorithms::Angle(from, to);
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // Angle has no direction, so the sign comes from the 2D cross product: from +x to +y it is 1,
    // giving +90, and the reverse gives -90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::Reflect(const Vector2& inDirection, const Vector2& inNormal) {
    return vector_algorithms::Reflect(inDirection, inNormal);
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    // Each component is chosen separately, so (1, 5) and (3, 2) give (1, 2), which is neither
    // input.
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

}  // namespace engine
