#include "presentation/scene/PresentationSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "presentation/adaptation/UIAdapter.h"
#include "presentation/localization/LanguageSettingInEditor.h"
#include "presentation/localization/LocalizationManager.h"

namespace Ridgefell {

void RegisterPresentationSceneTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<UIAdapter>();
    SceneTypeRegistry::Register<LocalizationManager>();
    SceneTypeRegistry::Register<LanguageSettingInEditor>();
}

}  // namespace Ridgefell
