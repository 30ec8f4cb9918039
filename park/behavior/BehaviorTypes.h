#pragma once
// Registers the behaviour layer's scene components (scene-type registry) and its task types
// together with the tree runtime's own (task-type registry).

namespace BehaviorLogic {

void RegisterBehaviorTypes();

}  // namespace BehaviorLogic
