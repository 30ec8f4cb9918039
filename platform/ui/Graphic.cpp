#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

void Graphic::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("raycastTarget", raycastTarget_); }

void Graphic::Awake() {
    if (!sceneObject().GetComponent<RectTransform>()) sceneObject().AddComponent<RectTransform>();
}

Handle<Canvas> Graphic::canvas() const { return sceneObject().GetComponentInParent<Canvas>(); }

Handle<RectTransform> Graphic::rectTransform() const { return sceneObject().GetComponent<RectTransform>(); }

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const auto element = rectTransform();
    return element && RectTransformUtility::RectangleContainsScreenPoint(*element, screenPoint, eventCamera);
}

}  // namespace engine
