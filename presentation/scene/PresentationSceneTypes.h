#pragma once
// Registers every type that the presentation layer's scenes may name: the camera and UI core of
// the platform, the camera rig and the world tap dispatch.

namespace Ridgefell {

void RegisterPresentationSceneTypes();

}  // namespace Ridgefell
