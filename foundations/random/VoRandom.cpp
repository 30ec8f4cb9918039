/*
 * Turns draws from the engine's shared source into weighted picks, coins, shuffles and positions.
 * Float ranges include their maximum while integer ranges exclude it, and the code corrects for
 * this where it matters. Invalid weights, ranges or grid counts are rejected before drawing, so
 * they leave the random sequence untouched.
 */
#include "foundations/random/VoRandom.h"

#include <cmath>
#include <numeric>

#include <fmt/format.h>

using engine::Random;
using engine::Vector2;
using engine::Vector3;

namespace {

bool CountsArePositive(std::initializer_list<int> counts) {
    for (int count : counts) {
        if (count <= 0) {
            engine::Log::Error(fmt::format("VoRandom.Position: grid count {} is not positive", count));
            return false;
        }
    }
    return true;
}

// min + (max - min) / count x k, with k an integer draw in [0, count).
float GridStep(float min, float max, int count) {
    // Because k stops at count - 1, max is not reached: 0 to 10 in 5 steps gives 0, 2, 4, 6 or 8.
    return min + (max - min) / static_cast<float>(count) * static_cast<float>(Random::Range(0, count));
}

}  // namespace

int VoRandom::GetRoll(std::span<float> chances, float& result, bool takeAway) {
    float total = 0;
    for (float chance : chances) total += chance;
    result = 0;
    // Written as a negation so that a NaN total is rejected too.
    if (!(total > 0)) return -1;
    // The engine's draw includes its maximum; the total itself belongs to no interval.
    float roll = Random::Range(0.0f, total);
    if (roll >= total) roll = std::nextafter(total, 0.0f);
    result = roll;
    float low = 0;
    for (std::size_t i = 0; i < chances.size(); ++i) {
        const float high = low + chances[i];
        // The half-open test gives a zero chance an empty interval. For chances 2, 0, 3 a roll of
        // exactly 2 skips [2, 2) and lands in [2, 5), index 2.
        if (low <= roll && roll < high) {
            // Zeroing the weight keeps the index from being picked again, so repeated calls draw
            // without replacement until the total reaches 0 and -1 comes back.
            if (takeAway) chances[i] = 0;
            return static_cast<int>(i);
        }
        low = high;
    }
    return -1;
}

int VoRandom::Roll(std::span<float> chances, bool takeAway) {
    float result = 0;
    return GetRoll(chances, result, takeAway);
}

bool VoRandom::whether() { return Random::Range(0, 2) == 1; }
float VoRandom::sign() { return Random::Range(0, 2) == 0 ? -1.0f : 1.0f; }

float VoRandom::Near(float radius, float center) { return Random::Range(center - radius, center + radius); }
// The + 1 offsets the excluded integer maximum: radius 2 around 5 calls Range(3, 8) and yields 3
// to 7.
int VoRandom::Near(int radius, int center) { return Random::Range(center - radius, center + radius + 1); }

std::vector<int> VoRandom::Perm(int from, int to) {
    if (to < from) {
        engine::Log::Error(fmt::format("VoRandom.Perm: the range {}..{} is inverted", from, to));
        return {};
    }
    // Widened before subtracting, since to - from can overflow an int when the bounds lie far
    // apart with opposite signs.
    std::vector<int> values(static_cast<std::size_t>(static_cast<long long>(to) - from));
    std::iota(values.begin(), values.end(), from);
    for (int i = static_cast<int>(values.size()) - 1; i > 0; --i) {
        // Drawing up to and including i lets an element stay in place, which a uniform shuffle
        // needs.
        std::swap(values[static_cast<std::size_t>(i)], values[static_cast<std::size_t>(Random::Range(0, i + 1))]);
    }
    return values;
}

Vector2 VoRandom::Position(const Vector2& min, const Vector2& max) {
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    return {x, y};
}

Vector3 VoRandom::Position(const Vector3& min, const Vector3& max) {
    const float x = Random::Range(min.x, max.x);
    const float y = Random::Range(min.y, max.y);
    const float z = Random::Range(min.z, max.z);
    return {x, y, z};
}

Vector2 VoRandom::Position(const Vector2& min, const Vector2& max, int cols, int rows) {
    if (!CountsArePositive({cols, rows})) return min;
    const float x = GridStep(min.x, max.x, cols);
    const float y = GridStep(min.y, max.y, rows);
    return {x, y};
}

Vector3 VoRandom::Position(const Vector3& min, const Vector3& max, int cols, int layers, int rows) {
    // One bad count rejects the whole grid, even when the other axes are valid.
    if (!CountsArePositive({cols, layers, rows})) return min;
    const float x = GridStep(min.x, max.x, cols);
    const float y = GridStep(min.y, max.y, layers);
    const float z = GridStep(min.z, max.z, rows);
    return {x, y, z};
}
