#pragma once
// Registers every type that the park scene may name: the navigation and animation components of
// the platform and the park's own components.

namespace Ridgefell {

void RegisterParkSceneTypes();

}  // namespace Ridgefell
