#include "persistence/observable/StandardEqualityComparer.h"

#include <bit>
#include <cmath>
#include <functional>

#include "foundations/comparers/ComponentHash.h"

namespace Ridgefell::StandardEquality {

namespace {

// The low half XOR the high half.
std::int32_t Fold(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

}  // namespace

bool Equals(float a, float b) { return ComponentHash::FloatEquals(a, b); }
bool Equals(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::int32_t Hash(bool value) { return value ? 1 : 0; }
std::int32_t Hash(int value) { return value; }
std::int32_t Hash(std::int64_t value) { return Fold(value); }
std::int32_t Hash(float value) { return ComponentHash::Float(value); }

// Both zeros hash alike, and every NaN hashes as the positive infinity's bit pattern.
std::int32_t Hash(double value) {
    if (value == 0.0) return 0;
    if (std::isnan(value)) return Fold(std::bit_cast<std::int64_t>(HUGE_VAL));
    return Fold(std::bit_cast<std::int64_t>(value));
}

std::int32_t Hash(const engine::DateTime& value) { return Fold(value.Ticks()); }
std::int32_t Hash(const engine::TimeSpan& value) { return Fold(value.Ticks()); }

std::int32_t Hash(const NullableText& value) {
    if (!value) return 0;
    return Fold(static_cast<std::int64_t>(std::hash<std::string>{}(*value)));
}

// Handles to one object share its null test, so they agree here too.
std::int32_t Hash(const SpriteRef& value) {
    const engine::Sprite* sprite = value.get();
    return sprite ? sprite->GetInstanceID() : 0;
}

}  // namespace Ridgefell::StandardEquality
