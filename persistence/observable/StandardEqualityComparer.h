#pragma once
// The standard equality of each observable value type: the comparer that an observable property
// uses unless its class supplies another. Floats and doubles are equal when they compare equal
// or are both NaN (so +0 equals -0); date-times compare their ticks and ignore the kind; texts
// compare exactly, and none equals only none; sprites are equal when they are the same object.
// Hashes agree with that equality. The engine's value types take the component-wise comparers.

#include <cstdint>
#include <optional>
#include <string>

#include "foundations/comparers/EqualityComparer.h"
#include "foundations/comparers/ValueEqualityComparers.h"
#include "platform/engine/DateTime.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/TimeSpan.h"

namespace Ridgefell {

// A text, or none; none differs from "".
using NullableText = std::optional<std::string>;
using SpriteRef = engine::Handle<engine::Sprite>;

namespace StandardEquality {

bool Equals(float a, float b);
bool Equals(double a, double b);
template <class T>
bool Equals(const T& a, const T& b) {
    return a == b;
}

std::int32_t Hash(bool value);
std::int32_t Hash(int value);
std::int32_t Hash(std::int64_t value);
std::int32_t Hash(float value);
std::int32_t Hash(double value);
std::int32_t Hash(const engine::DateTime& value);
std::int32_t Hash(const engine::TimeSpan& value);
std::int32_t Hash(const NullableText& value);
std::int32_t Hash(const SpriteRef& value);

}  // namespace StandardEquality

template <class T>
class StandardEqualityComparer final : public IEqualityComparer<T> {
public:
    bool Equals(const T& a, const T& b) const override { return StandardEquality::Equals(a, b); }
    std::int32_t GetHashCode(const T& value) const override { return StandardEquality::Hash(value); }
};

// The comparer class behind the standard equality of T.
template <class T>
struct StandardComparerOf {
    using type = StandardEqualityComparer<T>;
};
template <>
struct StandardComparerOf<engine::Vector2> {
    using type = Vector2EqualityComparer;
};
template <>
struct StandardComparerOf<engine::Vector3> {
    using type = Vector3EqualityComparer;
};
template <>
struct StandardComparerOf<engine::Vector4> {
    using type = Vector4EqualityComparer;
};
template <>
struct StandardComparerOf<engine::Color> {
    using type = ColorEqualityComparer;
};
template <>
struct StandardComparerOf<engine::Rect> {
    using type = RectEqualityComparer;
};
template <>
struct StandardComparerOf<engine::Bounds> {
    using type = BoundsEqualityComparer;
};
template <>
struct StandardComparerOf<engine::Quaternion> {
    using type = QuaternionEqualityComparer;
};
template <>
struct StandardComparerOf<engine::Color32> {
    using type = Color32EqualityComparer;
};
template <>
struct StandardComparerOf<engine::Vector2Int> {
    using type = Vector2IntEqualityComparer;
};
template <>
struct StandardComparerOf<engine::Vector3Int> {
    using type = Vector3IntEqualityComparer;
};
template <>
struct StandardComparerOf<engine::RangeInt> {
    using type = RangeIntEqualityComparer;
};
template <>
struct StandardComparerOf<engine::RectInt> {
    using type = RectIntEqualityComparer;
};
template <>
struct StandardComparerOf<engine::BoundsInt> {
    using type = BoundsIntEqualityComparer;
};

}  // namespace Ridgefell
