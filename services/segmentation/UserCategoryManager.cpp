#include "services/segmentation/UserCategoryManager.h"

#include "platform/engine/Log.h"

namespace Ridgefell {

void UserCategoryManager::Awake() { instantiate = engine::Handle<UserCategoryManager>::From(this); }

void UserCategoryManager::Init() {
    engine::Log::Warning("UserCategoryManager.Init: player segmentation is not built yet; the service is not started.");
}

}  // namespace Ridgefell
