/*
 * Makes the camera and UI components known to the scene type registry, in a single call that takes
 * each component's type as a template argument.
 */
#include "platform/ui/UiSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"

namespace engine {

// The camera types have their own registration function, so this call covers both groups.
void RegisterUiSceneTypes() {
    RegisterCameraSceneTypes();
    using framework::SceneTypeRegistry;
    // A type needs its own line even when its base is listed: Text derives from Graphic and both
    // appear. A new component also needs its header included above.
    SceneTypeRegistry::Register<RectTransform>();
    SceneTypeRegistry::Register<Canvas>();
    SceneTypeRegistry::Register<Graphic>();
    SceneTypeRegistry::Register<Text>();
    SceneTypeRegistry::Register<TextMesh>();
    SceneTypeRegistry::Register<GraphicRaycaster>();
    SceneTypeRegistry::Register<EventSystem>();
    SceneTypeRegistry::Register<CanvasGroup>();
    SceneTypeRegistry::Register<EventTrigger>();
    SceneTypeRegistry::Register<Image>();
    SceneTypeRegistry::Register<RawImage>();
    SceneTypeRegistry::Register<RecyclingList>();
    // This type has no header of its own name here; its declaration comes through one of the
    // includes above.
    SceneTypeRegistry::Register<RecyclingCellView>();
    SceneTypeRegistry::Register<Button>();
    SceneTypeRegistry::Register<ScrollRect>();
    SceneTypeRegistry::Register<Slider>();
    SceneTypeRegistry::Register<HorizontalLayoutGroup>();
    SceneTypeRegistry::Register<VerticalLayoutGroup>();
}

}  // namespace engine
