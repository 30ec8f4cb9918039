/*
 * Makes the presentation layer's component types known to the scene type registry, one Register
 * call for each type. The types are given as template arguments, without a name string or a
 * factory, so each class needs its full definition from the includes above. The platform's own UI
 * types come in as a group through engine::RegisterUiSceneTypes. The sequence has no conditions
 * and reports nothing back to the caller.
 */
#include "presentation/scene/PresentationSceneTypes.h"

#include "platform/audio/SoundLayer.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/UiSceneTypes.h"
#include "presentation/adaptation/UIAdapter.h"
#include "presentation/buttons/GlowButton.h"
#include "presentation/buttons/LPressButton.h"
#include "presentation/buttons/PinchZoom.h"
#include "presentation/buttons/PressButtonClick.h"
#include "presentation/buttons/SliderButtonClick.h"
#include "presentation/buttons/UIDrag.h"
#include "presentation/camera/CameraHelpers.h"
#include "presentation/guide/GuideCanvas.h"
#include "presentation/guide/GuideHighlight.h"
#include "presentation/guide/GuideHintUITargetAnimat.h"
#include "presentation/guide/GuideHintUiTarget.h"
#include "presentation/guide/GuideMask.h"
#include "presentation/guide/GuideTargetHand.h"
#include "presentation/camera/CameraMoveRange.h"
#include "presentation/camera/CameraMover.h"
#include "presentation/camera/CameraMoverAndZoomer.h"
#include "presentation/camera/CameraParent.h"
#include "presentation/camera/GambleCamera.h"
#include "presentation/input/ClickToSteer.h"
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
#include "presentation/widgets/AnimationVerticalLayoutGroup.h"
#include "presentation/widgets/HorizontalScrollPage.h"
#include "presentation/widgets/VContent.h"

namespace Ridgefell {

// A new component that presentation scenes should name needs its header included above and its own
// line here. No line uses a result of another.
void RegisterPresentationSceneTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<UIAdapter>();
    // LocalizedText asks for this manager's instance when it wakes and keeps its own font without
    // one, so the two types work together in a scene.
    SceneTypeRegistry::Register<LocalizationManager>();
    SceneTypeRegistry::Register<LanguageSettingInEditor>();
    SceneTypeRegistry::Register<LocalizedText>();
    // Registered apart from its base class LocalizedText, because a scene may use either: the base
    // changes only the font, this one also the string.
    SceneTypeRegistry::Register<StaticLocalizedText>();
    engine::RegisterUiSceneTypes();
    SceneTypeRegistry::Register<CameraMoverAndZoomer>();
    SceneTypeRegistry::Register<CameraMoveRange>();
    // CameraSize and the four types after it have no include of their own name above. One header
    // can serve several lines, so check them all before dropping an include.
    SceneTypeRegistry::Register<CameraSize>();
    SceneTypeRegistry::Register<FollowMainCameraSize>();
    SceneTypeRegistry::Register<ShakeCamera>();
    SceneTypeRegistry::Register<ObjectRotate>();
    SceneTypeRegistry::Register<TouchRotate>();
    SceneTypeRegistry::Register<CameraMover>();
    SceneTypeRegistry::Register<CameraParent>();
    SceneTypeRegistry::Register<CameraDist>();
    SceneTypeRegistry::Register<GambleCamera>();
    SceneTypeRegistry::Register<RayManager>();
    SceneTypeRegistry::Register<RayPriority>();
    SceneTypeRegistry::Register<ClickToSteer>();
    SceneTypeRegistry::Register<HyperlinkText>();
    SceneTypeRegistry::Register<UnderLineText>();
    SceneTypeRegistry::Register<NewText>();
    SceneTypeRegistry::Register<FontWidthAuto>();
    SceneTypeRegistry::Register<HorizontalScrollPage>();
    SceneTypeRegistry::Register<VContent>();
    SceneTypeRegistry::Register<AnimationVerticalLayoutGroup>();
    SceneTypeRegistry::Register<VElement>();
    SceneTypeRegistry::Register<WorldUIComponentCs>();
    // The one type of the engine namespace that is registered directly here; TypedSoundPlayer
    // sends its requests to this layer.
    SceneTypeRegistry::Register<engine::SoundLayer>();
    SceneTypeRegistry::Register<LPressButton>();
    SceneTypeRegistry::Register<PressButtonClick>();
    SceneTypeRegistry::Register<PressDownhillButtonClick>();
    SceneTypeRegistry::Register<UIDrag>();
    SceneTypeRegistry::Register<SliderButtonClick>();
    SceneTypeRegistry::Register<GlowButton>();
    SceneTypeRegistry::Register<PinchZoom>();
    // The Vostra qualifier is needed for five of the guide types, while GuideHighlight and
    // GuideTargetHand are found without it. Keep the qualifier when moving or copying these lines.
    SceneTypeRegistry::Register<Vostra::GuideCanvas>();
    SceneTypeRegistry::Register<Vostra::GuideMask>();
    SceneTypeRegistry::Register<GuideHighlight>();
    SceneTypeRegistry::Register<GuideTargetHand>();
    SceneTypeRegistry::Register<Vostra::GuideHintUiTarget>();
    SceneTypeRegistry::Register<Vostra::GuideHintBikeTarget>();
    SceneTypeRegistry::Register<Vostra::GuideHintUITargetAnimat>();
}

}  // namespace Ridgefell
