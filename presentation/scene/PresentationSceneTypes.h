#pragma once
// Registers every type that the presentation layer's scenes may name: the camera and UI core of
// the platform, the camera rig, the world tap dispatch, screen adaptation and localisation.

namespace Ridgefell {

void RegisterPresentationSceneTypes();

}  // namespace Ridgefell
