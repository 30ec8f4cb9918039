/*
 * Enters three component types in the framework's scene-type registry through one function, with
 * one templated Register call per type and no state of its own.
 */
#include "persistence/scene/PersistenceSceneTypes.h"

#include "persistence/cloud/SaveFileProcesser.h"
#include "persistence/cloud/WebRequest.h"
#include "persistence/observable/PersistentData.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace Ridgefell {

void RegisterPersistenceSceneTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<WebRequest>();
    SceneTypeRegistry::Register<SaveFileProcesser>();
    SceneTypeRegistry::Register<PersistentData>();
}

}  // namespace Ridgefell
