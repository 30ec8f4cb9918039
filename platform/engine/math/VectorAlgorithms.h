#pragma once
// The algorithms the float vector types share, written once over any of them. Each type
// provides +, -, * and / by a float, sqrMagnitude(), a static Dot and kEpsilon.

#include "platform/engine/math/Mathf.h"

namespace engine::vector_algorithms {

// Below this product of lengths two vectors have no meaningful angle.
inline constexpr float kEpsilonNormalSqrt = 1e-15f;

template <typename V>
V Normalized(const V& v) {
    const float length = Mathf::Sqrt(v.sqrMagnitude());
    return length > V::kEpsilon ? v / length : V{};
}

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float squaredDistance = toTarget.sqrMagnitude();
    if (squaredDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && squaredDistance <= maxDistanceDelta * maxDistanceDelta)) {
        return target;
    }
    return current + toTarget / Mathf::Sqrt(squaredDistance) * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(const V& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return Normalized(v) * maxLength;
    return v;
}

template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = Mathf::Sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < kEpsilonNormalSqrt) return 0.0f;
    const float cosine = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return Mathf::Acos(cosine) * Mathf::Rad2Deg;
}

template <typename V>
V Project(const V& v, const V& onNormal) {
    const float squaredLength = V::Dot(onNormal, onNormal);
    if (squaredLength < Mathf::Epsilon) return V{};
    return onNormal * (V::Dot(v, onNormal) / squaredLength);
}

template <typename V>
V Reflect(const V& inDirection, const V& inNormal) {
    return inNormal * (-2.0f * V::Dot(inNormal, inDirection)) + inDirection;
}

}  // namespace engine::vector_algorithms
