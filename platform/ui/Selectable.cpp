/*
 * Holds the input state that controls share: whether they may be used, and whether the left button
 * holds them down.
 */
#include "platform/ui/Selectable.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventData.h"

namespace engine {

void Selectable::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("interactable", interactable_); }

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(transform()); }

Handle<Graphic> Selectable::targetGraphic() const {
    // The fallback is looked up on each call and not stored, so it follows changes to the object's
    // components.
    return targetGraphic_ ? targetGraphic_ : sceneObject().GetComponent<Graphic>();
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    // The press is recorded even when the control is not interactable; derived controls check that
    // themselves.
    if (eventData.button == InputButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) pointerDown_ = false;
}

}  // namespace engine
