#pragma once
// Registers the services' scene components with the scene files' type registry.

namespace Ridgefell {

void RegisterServicesSceneTypes();

}  // namespace Ridgefell
