#include "presentation/scene/PresentationSceneTypes.h"

#include "platform/audio/SoundLayer.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/UiSceneTypes.h"
#include "presentation/adaptation/UIAdapter.h"
#include "presentation/camera/CameraHelpers.h"
#include "presentation/camera/CameraMoveRange.h"
#include "presentation/camera/CameraMoverAndZoomer.h"
#include "presentation/input/RayManager.h"
#include "presentation/input/RayPriority.h"
#include "presentation/labels/WorldUIComponentCs.h"
#include "presentation/localization/LanguageSettingInEditor.h"
#include "presentation/localization/LocalizationManager.h"
#include "presentation/localization/LocalizedText.h"
#include "presentation/text/FontWidthAuto.h"
#include "presentation/text/HyperlinkText.h"
#include "presentation/text/NewText.h"
#include "presentation/text/UnderLineText.h"
#include "presentation/widgets/HorizontalScrollPage.h"

namespace Ridgefell {

void RegisterPresentationSceneTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<UIAdapter>();
    SceneTypeRegistry::Register<LocalizationManager>();
    SceneTypeRegistry::Register<LanguageSettingInEditor>();
    SceneTypeRegistry::Register<LocalizedText>();
    SceneTypeRegistry::Register<StaticLocalizedText>();
    engine::RegisterUiSceneTypes();
    SceneTypeRegistry::Register<CameraMoverAndZoomer>();
    SceneTypeRegistry::Register<CameraMoveRange>();
    SceneTypeRegistry::Register<CameraSize>();
    SceneTypeRegistry::Register<FollowMainCameraSize>();
    SceneTypeRegistry::Register<ShakeCamera>();
    SceneTypeRegistry::Register<ObjectRotate>();
    SceneTypeRegistry::Register<RayManager>();
    SceneTypeRegistry::Register<RayPriority>();
    SceneTypeRegistry::Register<HyperlinkText>();
    SceneTypeRegistry::Register<UnderLineText>();
    SceneTypeRegistry::Register<NewText>();
    SceneTypeRegistry::Register<FontWidthAuto>();
    SceneTypeRegistry::Register<HorizontalScrollPage>();
    SceneTypeRegistry::Register<WorldUIComponentCs>();
    SceneTypeRegistry::Register<engine::SoundLayer>();
}

}  // namespace Ridgefell
