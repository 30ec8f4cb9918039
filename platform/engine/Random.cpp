/*
 * Draws all values from one generator, so each call moves the sequence on for later callers, and
 * repeating a run needs the same seed and the same order of calls. Integer ranges scale a raw draw
 * directly, while float ranges, sphere points and disc points build on value().
 */
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>

#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

// Uniform in [0, span) for 0 < span <= 2^32.
std::int64_t Below(std::uint64_t span) {
    // The high half of the 64-bit product is the result: a draw of 2^31 with span 6 gives 3.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(Generator()()) * span) >> 32);
}

}  // namespace

void Random::InitState(int seed) { Generator().seed(static_cast<std::uint32_t>(seed)); }

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) {
        // Widening before subtracting keeps a range such as INT_MIN to INT_MAX from overflowing
        // int.
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min + Below(span));
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(min) - max);
    return static_cast<int>(min - Below(span));
}

float Random::value() {
    return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0);
}

float Random::Range(float min, float max) {
    const double t = value();
    const double drawn = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
    // Narrowing to float can round past an end, so the result is clamped to the ordered ends.
    return std::clamp(static_cast<float>(drawn), std::min(min, max), std::max(min, max));
}

Vector3 Random::onUnitSphere() {
    // Equal bands of height have equal area on a sphere, so a uniform z favours no latitude.
    const float z = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    const float radius = std::sqrt(value());
    const float angle = Range(0.0f, 2.0f * Mathf::PI);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace engine
