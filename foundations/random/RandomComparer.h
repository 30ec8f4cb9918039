#pragma once
// A comparer that answers -1, 0 or 1 at random (an integer draw in [0, 3) on the engine's
// shared source), whatever it is given. Its answers are inconsistent by design: never hand it
// to a sort that requires a strict weak order (std::sort and its kin).

#include <array>

#include "platform/engine/Random.h"

template <typename T>
class RandomComparer {
public:
    int Compare(const T&, const T&) const { return vs[static_cast<std::size_t>(engine::Random::Range(0, 3))]; }

private:
    static constexpr std::array<int, 3> vs{-1, 0, 1};
};
