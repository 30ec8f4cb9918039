#include "services/scene/ServicesSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "services/segmentation/UserCategoryManager.h"

namespace Ridgefell {

void RegisterServicesSceneTypes() { framework::SceneTypeRegistry::Register<UserCategoryManager>(); }

}  // namespace Ridgefell
