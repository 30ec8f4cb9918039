#pragma once
// The engine's shared random source, for the main thread. The generator is the 32-bit
// Mersenne Twister (std::mt19937), seeded with the seed's bits, so a seed gives the same
// draws on every platform; integer ranges map a 32-bit draw by multiply-and-shift, floats by
// dividing a 32-bit draw by 2^32 - 1. Seeded from the system at start-up.

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class Random {
public:
    static void InitState(int seed);
    // In [min, max); min when min == max; in (max, min] when max < min.
    static int Range(int min, int max);
    // In [min, max], both ends included (the order of the ends does not matter).
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    // A uniformly random point on the unit sphere (two draws).
    static Vector3 onUnitSphere();
    // A uniformly random point in the unit disc (two draws).
    static Vector2 insideUnitCircle();
};

}  // namespace engine
