#pragma once
// Registers every type that the launch scene may name: the framework's components, the
// persistence and services scene components, and the start-up components and procedures.

namespace Ridgefell {

void RegisterLaunchTypes();

}  // namespace Ridgefell
