#pragma once
// Registers the camera and the UI core's components for scene files.

namespace engine {

void RegisterUiSceneTypes();

}  // namespace engine
