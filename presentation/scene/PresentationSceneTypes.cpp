#include "presentation/scene/PresentationSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/UiSceneTypes.h"
#include "presentation/adaptation/UIAdapter.h"
#include "presentation/camera/CameraHelpers.h"
#include "presentation/camera/CameraMoveRange.h"
#include "presentation/camera/CameraMover.h"
#include "presentation/camera/CameraMoverAndZoomer.h"
#include "presentation/camera/CameraParent.h"
#include "presentation/input/ClickToSteer.h"
#include "presentation/input/RayManager.h"
#include "presentation/input/RayPriority.h"
#include "presentation/localization/LanguageSettingInEditor.h"
#include "presentation/localization/LocalizationManager.h"

namespace Ridgefell {

void RegisterPresentationSceneTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<UIAdapter>();
    SceneTypeRegistry::Register<LocalizationManager>();
    SceneTypeRegistry::Register<LanguageSettingInEditor>();
    engine::RegisterUiSceneTypes();
    SceneTypeRegistry::Register<CameraMoverAndZoomer>();
    SceneTypeRegistry::Register<CameraMoveRange>();
    SceneTypeRegistry::Register<CameraSize>();
    SceneTypeRegistry::Register<FollowMainCameraSize>();
    SceneTypeRegistry::Register<ShakeCamera>();
    SceneTypeRegistry::Register<ObjectRotate>();
    SceneTypeRegistry::Register<TouchRotate>();
    SceneTypeRegistry::Register<CameraMover>();
    SceneTypeRegistry::Register<CameraParent>();
    SceneTypeRegistry::Register<CameraDist>();
    SceneTypeRegistry::Register<RayManager>();
    SceneTypeRegistry::Register<RayPriority>();
    SceneTypeRegistry::Register<ClickToSteer>();
}

}  // namespace Ridgefell
