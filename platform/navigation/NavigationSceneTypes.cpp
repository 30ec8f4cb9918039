/*
 * Makes the agent and surface components known to the scene-type registry; call it before loading
 * scenes that use them.
 */
#include "platform/navigation/NavigationSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"

namespace engine {

void RegisterNavigationSceneTypes() {
    framework::SceneTypeRegistry::Register<NavMeshAgent>();
    framework::SceneTypeRegistry::Register<NavMeshSurface>();
}

}  // namespace engine
