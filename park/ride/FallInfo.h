#pragma once
// The fall of one ride fragment as the scripts describe it: a plain record that they construct
// and fill, and hand to the ride through its fall-information callback.

#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

class FallInfo {
public:
    FallInfo() = default;

    int Type = 0;                    // 0 no fall, 1 small fall, 2 and above big fall
    engine::Vector3 Velocity;        // initial velocity of every bone of the ragdoll copy
    engine::Vector3 RecoveryPos;     // world point on the track where the tourist rejoins the ride
};

}  // namespace Ridgefell
