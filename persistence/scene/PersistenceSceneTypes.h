#pragma once
// Registers the persistence layer's scene components (the cloud save transfer and its request
// component, the scripts' persistent data) with the scene-type registry, so scene files can
// name them. Call once at start-up, before a scene is loaded.

namespace Ridgefell {

void RegisterPersistenceSceneTypes();

}  // namespace Ridgefell
