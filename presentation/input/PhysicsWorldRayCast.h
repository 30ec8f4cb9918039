#pragma once
// Puts the platform physics behind the world tap dispatcher's ray cast: a tap meets the
// colliders of the loaded scenes (triggers included), nearest first, over the ray's whole
// length. The app calls it once at start-up; main thread.

namespace Ridgefell {

void InstallPhysicsWorldRayCast();

}  // namespace Ridgefell
