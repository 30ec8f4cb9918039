/*
 * Makes the path and follower components known to the scene-type registry; call it before loading
 * scenes that use them.
 */
#include "platform/path/PathSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/path/PathFollower.h"
#include "platform/path/WaypointPath.h"

namespace engine {

void RegisterPathSceneTypes() {
    framework::SceneTypeRegistry::Register<WaypointPath>();
    framework::SceneTypeRegistry::Register<PathFollower>();
}

}  // namespace engine
