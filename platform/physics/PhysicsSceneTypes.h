#pragma once
// Registers the physics components with the scene-type registry.

namespace engine {

void RegisterPhysicsSceneTypes();

}  // namespace engine
