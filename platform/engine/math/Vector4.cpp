/*
 * Implements the Vector4 operations that aren't inline, with all four components treated alike, w
 * included. Normalizing, stepping and projecting use the shared templates; the rest works per
 * component through Mathf.
 */
#include "platform/engine/math/Vector4.h"

#include <stdexcept>

#include "platform/engine/math/VectorAlgorithms.h"

namespace engine {

float& Vector4::operator[](int index) {
    switch (index) {
        case 0: return x;
        case 1: return y;
        case 2: return z;
        case 3: return w;
        default: throw std::out_of_range("Invalid Vector4 index!");
    }
}

// Casting away const is only a way to reuse the switch above; the value is returned as a copy.
float Vector4::operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

float Vector4::magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }

Vector4 Vector4::normalized() const { return vector_algorithms::Normalized(*this); }

bool Vector4::Equals(const Vector4& other) const {
    return Mathf::SameValue(x, other.x) && Mathf::SameValue(y, other.y) &&
           Mathf::SameValue(z, other.z) && Mathf::SameValue(w, other.w);
}

float Vector4::Distance(const Vector4& a, const Vector4& b) { return (a - b).magnitude(); }

// Limits t to 0 to 1 before interpolating, so the result can't run past either end.
Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target,
                             float maxDistanceDelta) {
    return vector_algorithms::MoveTowards(current, target, maxDistanceDelta);
}

// b needn't be a unit vector: (2, 3, 0, 0) onto (4, 0, 0, 0) has factor 8 / 16 and gives (2, 0, 0,
// 0). A nearly zero b yields zero instead of a division by zero.
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    return vector_algorithms::Project(a, b);
}

Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
            Mathf::Min(a.w, b.w)};
}

Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
            Mathf::Max(a.w, b.w)};
}

}  // namespace engine
