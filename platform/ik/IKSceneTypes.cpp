/*
 * Hands FullBodyIK and RagdollUtility to the scene-type registry as template arguments, so both
 * class definitions are included here.
 */
#include "platform/ik/IKSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/ik/RagdollUtility.h"

namespace engine {

void RegisterIKSceneTypes() {
    framework::SceneTypeRegistry::Register<FullBodyIK>();
    framework::SceneTypeRegistry::Register<RagdollUtility>();
}

}  // namespace engine
