#pragma once
// Static draws on the engine's shared random source (main thread only): an index picked by
// chance weights, coins and signs, values near a centre, shuffled ranges, points in boxes and
// on grids, and list elements taken or chosen. A scene component without fields or instance
// behaviour.

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

class VoRandom : public engine::Component {
public:
    // Lays the chances end to end and rolls a distance in [0, total): the index whose interval
    // holds it, or -1 when there is none (a total that is not positive; then nothing is drawn
    // and `result` is 0). `result` receives the roll. With `takeAway`, the picked chance is set
    // to 0 in the caller's array. One float draw.
    static int GetRoll(std::span<float> chances, float& result, bool takeAway = false);
    static int Roll(std::span<float> chances, bool takeAway = false);

    // True when an integer draw in [0, 2) gives 1.
    static bool whether();
    // -1 when an integer draw in [0, 2) gives 0, else 1.
    static float sign();

    // A float draw in [center - radius, center + radius].
    static float Near(float radius, float center = 0);
    // An integer draw in [center - radius, center + radius], both bounds included.
    static int Near(int radius, int center = 0);

    // The integers from..to-1 in random order (a Fisher-Yates shuffle: for i from the last
    // index down to 1, swap with an integer draw in [0, i + 1)). An inverted range is logged
    // and gives an empty array.
    static std::vector<int> Perm(int from, int to);

    // One float draw per axis in [min, max] of that axis, x first.
    static engine::Vector2 Position(const engine::Vector2& min, const engine::Vector2& max);
    static engine::Vector3 Position(const engine::Vector3& min, const engine::Vector3& max);
    // The lower corner of a random grid cell: x = min.x + (max.x - min.x) / cols x k, with k an
    // integer draw in [0, cols), then y by rows. A count that is not positive is logged and
    // gives min without drawing.
    static engine::Vector2 Position(const engine::Vector2& min, const engine::Vector2& max,
                                    int cols, int rows);
    // The same with x by cols, y by layers and z by rows, drawn in that order.
    static engine::Vector3 Position(const engine::Vector3& min, const engine::Vector3& max,
                                    int cols, int layers, int rows);

    // Removes and returns the element at an integer draw in [0, count); an empty list gives
    // the type's default and draws nothing.
    template <typename T>
    static T Pick(std::vector<T>& list) {
        if (list.empty()) return T{};
        const auto index = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())));
        T element = std::move(list[index]);
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
        return element;
    }

    // The element at an integer draw in [0, count), the list unchanged. An empty list or array
    // is logged and gives the type's default.
    template <typename Items>
    static auto Select(const Items& items) {
        using T = std::decay_t<decltype(*std::begin(items))>;
        const auto count = static_cast<int>(std::size(items));
        if (count == 0) {
            engine::Log::Error("VoRandom.Select: the list is empty");
            return T{};
        }
        return T(*(std::begin(items) + engine::Random::Range(0, count)));
    }
};
