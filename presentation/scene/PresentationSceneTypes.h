#pragma once
// Registers the presentation layer's scene component types with the scene-type registry.

namespace Ridgefell {

void RegisterPresentationSceneTypes();

}  // namespace Ridgefell
