#pragma once
// Registers the waypoint path components with the scene-type registry.

namespace engine {

void RegisterPathSceneTypes();

}  // namespace engine
