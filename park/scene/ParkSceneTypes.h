#pragma once
// Registers every type that the park scene may name: the navigation and animation components of
// the platform and the park's own components,
// and the behaviour tree task types.

namespace Ridgefell {

void RegisterParkSceneTypes();

}  // namespace Ridgefell
