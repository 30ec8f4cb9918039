#pragma once
// Component-wise equality and hashes for the engine's value types, used by the typed observable
// properties to decide whether a new value is a change. Float components follow the rule that a
// NaN equals a NaN; the float box alone uses plain float equality.

#include <cstdint>

#include "foundations/comparers/ComponentHash.h"
#include "foundations/comparers/EqualityComparer.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/BoundsInt.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/RangeInt.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/RectInt.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector3Int.h"
#include "platform/engine/math/Vector4.h"

class Vector2EqualityComparer : public Ridgefell::IEqualityComparer<engine::Vector2> {
public:
    bool Equals(const engine::Vector2& a, const engine::Vector2& b) const override;
    std::int32_t GetHashCode(const engine::Vector2& v) const override;
};

class Vector3EqualityComparer : public Ridgefell::IEqualityComparer<engine::Vector3> {
public:
    bool Equals(const engine::Vector3& a, const engine::Vector3& b) const override;
    std::int32_t GetHashCode(const engine::Vector3& v) const override;
};

class Vector4EqualityComparer : public Ridgefell::IEqualityComparer<engine::Vector4> {
public:
    bool Equals(const engine::Vector4& a, const engine::Vector4& b) const override;
    std::int32_t GetHashCode(const engine::Vector4& v) const override;
};

class ColorEqualityComparer : public Ridgefell::IEqualityComparer<engine::Color> {
public:
    bool Equals(const engine::Color& a, const engine::Color& b) const override;
    std::int32_t GetHashCode(const engine::Color& c) const override;
};

class QuaternionEqualityComparer : public Ridgefell::IEqualityComparer<engine::Quaternion> {
public:
    bool Equals(const engine::Quaternion& a, const engine::Quaternion& b) const override;
    std::int32_t GetHashCode(const engine::Quaternion& q) const override;
};

// Components in the order x, width, y, height.
class RectEqualityComparer : public Ridgefell::IEqualityComparer<engine::Rect> {
public:
    bool Equals(const engine::Rect& a, const engine::Rect& b) const override;
    std::int32_t GetHashCode(const engine::Rect& r) const override;
};

// Plain float equality: a box holding a NaN equals nothing, not even itself.
class BoundsEqualityComparer : public Ridgefell::IEqualityComparer<engine::Bounds> {
public:
    bool Equals(const engine::Bounds& a, const engine::Bounds& b) const override;
    std::int32_t GetHashCode(const engine::Bounds& b) const override;
};

// Components in the order a, r, g, b.
class Color32EqualityComparer : public Ridgefell::IEqualityComparer<engine::Color32> {
public:
    bool Equals(const engine::Color32& a, const engine::Color32& b) const override;
    std::int32_t GetHashCode(const engine::Color32& c) const override;
};

class Vector2IntEqualityComparer : public Ridgefell::IEqualityComparer<engine::Vector2Int> {
public:
    bool Equals(const engine::Vector2Int& a, const engine::Vector2Int& b) const override;
    std::int32_t GetHashCode(const engine::Vector2Int& v) const override;
};

class Vector3IntEqualityComparer : public Ridgefell::IEqualityComparer<engine::Vector3Int> {
public:
    static const Vector3IntEqualityComparer Default;

    bool Equals(const engine::Vector3Int& a, const engine::Vector3Int& b) const override;
    std::int32_t GetHashCode(const engine::Vector3Int& v) const override;
};

class RangeIntEqualityComparer : public Ridgefell::IEqualityComparer<engine::RangeInt> {
public:
    bool Equals(const engine::RangeInt& a, const engine::RangeInt& b) const override;
    std::int32_t GetHashCode(const engine::RangeInt& r) const override;
};

// Components in the order x, width, y, height.
class RectIntEqualityComparer : public Ridgefell::IEqualityComparer<engine::RectInt> {
public:
    bool Equals(const engine::RectInt& a, const engine::RectInt& b) const override;
    std::int32_t GetHashCode(const engine::RectInt& r) const override;
};

// Position, then size, each through Vector3IntEqualityComparer::Default.
class BoundsIntEqualityComparer : public Ridgefell::IEqualityComparer<engine::BoundsInt> {
public:
    bool Equals(const engine::BoundsInt& a, const engine::BoundsInt& b) const override;
    std::int32_t GetHashCode(const engine::BoundsInt& b) const override;
};
