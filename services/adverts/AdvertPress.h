#pragma once
// The press ray of the advert buttons in the park: from the main camera through the mouse
// position (the first touch on a phone), at most 1000 units, against the advert layer only.
// Main thread.

#include "platform/physics/PhysicsWorld.h"

namespace Ridgefell {

// The layer of the advert buttons' colliders.
inline constexpr int AdvertLayer = 16;

// False without a hit or without a main camera.
bool CastAtAdvertLayer(engine::RaycastHit& hit);

}  // namespace Ridgefell
