#pragma once
// Registers the navigation components with the scene-type registry.

namespace engine {

void RegisterNavigationSceneTypes();

}  // namespace engine
