/*
 * Raises onClick through Press, so pointer clicks and direct calls pass the same state checks.
 */
#include "platform/ui/Button.h"

#include "platform/ui/EventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == InputButton::Left) Press();
}

void Button::Press() {
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
}

}  // namespace engine
