#pragma once
// Registers the full-body IK and ragdoll utility components with the scene-type registry.

namespace engine {

void RegisterIKSceneTypes();

}  // namespace engine
