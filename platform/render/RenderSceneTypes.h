#pragma once

namespace engine {

// Registers the mesh renderer and the particle system for scene files.
void RegisterRenderSceneTypes();

}  // namespace engine
