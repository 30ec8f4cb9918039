/*
 * Compares engine values component by component and derives 32-bit hashes from the same
 * components. Each comparer keeps one rule: values that Equals accepts have the same hash, while a
 * shared hash does not prove equality. Float components pass through ComponentHash, which treats
 * both zeros as one value and every NaN as one value; integer components enter the mix unchanged.
 * Combine shifts each position differently, so the argument order is part of the hash. The two
 * bounds comparers hash their halves with a vector comparer and then mix the two results.
 */
#include "foundations/comparers/ValueEqualityComparers.h"

namespace hash = Ridgefell::ComponentHash;
using hash::FloatEquals;

bool Vector2EqualityComparer::Equals(const engine::Vector2& a, const engine::Vector2& b) const {
    // Comparison is exact, with no tolerance, so the smallest representable difference counts as a
    // change.
    return FloatEquals(a.x, b.x) && FloatEquals(a.y, b.y);
}
std::int32_t Vector2EqualityComparer::GetHashCode(const engine::Vector2& v) const {
    // The left shift drops the top two bits of y, its sign among them: (1, 2), (1, -2) and (1, 0)
    // all hash to 0x3F800000, and Equals has to tell them apart.
    return hash::Combine(hash::Float(v.x), hash::Float(v.y));
}

bool Vector3EqualityComparer::Equals(const engine::Vector3& a, const engine::Vector3& b) const {
    return FloatEquals(a.x, b.x) && FloatEquals(a.y, b.y) && FloatEquals(a.z, b.z);
}
std::int32_t Vector3EqualityComparer::GetHashCode(const engine::Vector3& v) const {
    return hash::Combine(hash::Float(v.x), hash::Float(v.y), hash::Float(v.z));
}

bool Vector4EqualityComparer::Equals(const engine::Vector4& a, const engine::Vector4& b) const {
    return FloatEquals(a.x, b.x) && FloatEquals(a.y, b.y) && FloatEquals(a.z, b.z) &&
           FloatEquals(a.w, b.w);
}
std::int32_t Vector4EqualityComparer::GetHashCode(const engine::Vector4& v) const {
    return hash::Combine(hash::Float(v.x), hash::Float(v.y), hash::Float(v.z), hash::Float(v.w));
}

bool ColorEqualityComparer::Equals(const engine::Color& a, const engine::Color& b) const {
    return FloatEquals(a.r, b.r) && FloatEquals(a.g, b.g) && FloatEquals(a.b, b.b) &&
           FloatEquals(a.a, b.a);
}
std::int32_t ColorEqualityComparer::GetHashCode(const engine::Color& c) const {
    return hash::Combine(hash::Float(c.r), hash::Float(c.g), hash::Float(c.b), hash::Float(c.a));
}

bool QuaternionEqualityComparer::Equals(const engine::Quaternion& a,
                                        const engine::Quaternion& b) const {
    // A quaternion and its negation describe the same rotation but compare unequal here, because
    // components are matched one by one.
    return FloatEquals(a.x, b.x) && FloatEquals(a.y, b.y) && FloatEquals(a.z, b.z) &&
           FloatEquals(a.w, b.w);
}
std::int32_t QuaternionEqualityComparer::GetHashCode(const engine::Quaternion& q) const {
    return hash::Combine(hash::Float(q.x), hash::Float(q.y), hash::Float(q.z), hash::Float(q.w));
}

bool RectEqualityComparer::Equals(const engine::Rect& a, const engine::Rect& b) const {
    return FloatEquals(a.x, b.x) && FloatEquals(a.width, b.width) && FloatEquals(a.y, b.y) &&
           FloatEquals(a.height, b.height);
}
std::int32_t RectEqualityComparer::GetHashCode(const engine::Rect& r) const {
    // Width sits in the second slot and y in the third; swapping them changes the hash of most
    // rectangles.
    return hash::Combine(hash::Float(r.x), hash::Float(r.width), hash::Float(r.y),
                         hash::Float(r.height));
}

bool BoundsEqualityComparer::Equals(const engine::Bounds& a, const engine::Bounds& b) const {
    // Two boxes with NaN in the same place still get equal hashes, which the hash rule allows,
    // though this comparison keeps them apart.
    return a.center.x == b.center.x && a.center.y == b.center.y && a.center.z == b.center.z &&
           a.extents.x == b.extents.x && a.extents.y == b.extents.y &&
           a.extents.z == b.extents.z;
}
std::int32_t BoundsEqualityComparer::GetHashCode(const engine::Bounds& b) const {
    const Vector3EqualityComparer vectors;
    return hash::Combine(vectors.GetHashCode(b.center), vectors.GetHashCode(b.extents));
}

bool Color32EqualityComparer::Equals(const engine::Color32& a, const engine::Color32& b) const {
    return a.a == b.a && a.r == b.r && a.g == b.g && a.b == b.b;
}
std::int32_t Color32EqualityComparer::GetHashCode(const engine::Color32& c) const {
    // For a = 255, r = 16, g = 8, b = 2 this is 255 ^ 64 ^ 2 ^ 1 = 188.
    return hash::Combine(c.a, c.r, c.g, c.b);
}

bool Vector2IntEqualityComparer::Equals(const engine::Vector2Int& a,
                                        const engine::Vector2Int& b) const {
    return a.x == b.x && a.y == b.y;
}
std::int32_t Vector2IntEqualityComparer::GetHashCode(const engine::Vector2Int& v) const {
    return hash::Combine(v.x, v.y);
}

// The comparer has no fields, so one constant instance can serve every caller; the BoundsInt
// comparer uses it for both halves.
const Vector3IntEqualityComparer Vector3IntEqualityComparer::Default;

bool Vector3IntEqualityComparer::Equals(const engine::Vector3Int& a,
                                        const engine::Vector3Int& b) const {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}
std::int32_t Vector3IntEqualityComparer::GetHashCode(const engine::Vector3Int& v) const {
    // The right shift keeps the sign: (1, 2, -4) gives 1 ^ 8 ^ -1 = -10.
    return hash::Combine(v.x, v.y, v.z);
}

bool RangeIntEqualityComparer::Equals(const engine::RangeInt& a,
                                      const engine::RangeInt& b) const {
    return a.start == b.start && a.length == b.length;
}
std::int32_t RangeIntEqualityComparer::GetHashCode(const engine::RangeInt& r) const {
    // Start 3 and length 5 give 3 ^ 20 = 23.
    return hash::Combine(r.start, r.length);
}

bool RectIntEqualityComparer::Equals(const engine::RectInt& a, const engine::RectInt& b) const {
    return a.x == b.x && a.width == b.width && a.y == b.y && a.height == b.height;
}
std::int32_t RectIntEqualityComparer::GetHashCode(const engine::RectInt& r) const {
    return hash::Combine(r.x, r.width, r.y, r.height);
}

bool BoundsIntEqualityComparer::Equals(const engine::BoundsInt& a,
                                       const engine::BoundsInt& b) const {
    const auto& vectors = Vector3IntEqualityComparer::Default;
    return vectors.Equals(a.position, b.position) && vectors.Equals(a.size, b.size);
}
std::int32_t BoundsIntEqualityComparer::GetHashCode(const engine::BoundsInt& b) const {
    const auto& vectors = Vector3IntEqualityComparer::Default;
    // The size hash is shifted left by two, so swapping position and size normally gives another
    // hash.
    return hash::Combine(vectors.GetHashCode(b.position), vectors.GetHashCode(b.size));
}
