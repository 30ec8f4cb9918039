/*
 * Moves the element by the pointer's travel since the drag began, and uses `isDrag` to tell clicks
 * from drags.
 */
#include "presentation/buttons/UIDrag.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventData.h"

void UIDrag::Start() {
    uiRect = sceneObject().GetComponent<engine::RectTransform>();
    button = sceneObject().GetComponent<engine::Button>();
}

void UIDrag::OnBeginDrag(engine::PointerEventData& eventData) {
    if (!uiRect) return;
    const engine::Vector3 position = uiRect->transform().position();
    // An element at x 110 grabbed at 100 stores 10, so a pointer at 150 puts it at 160; z holds
    // the element's own depth, which dragging keeps.
    offset = {position.x - eventData.position.x, position.y - eventData.position.y, position.z};
    isDrag = true;
}

void UIDrag::OnDrag(engine::PointerEventData& eventData) {
    if (!uiRect) return;
    uiRect->transform().SetPosition({eventData.position.x + offset.x, eventData.position.y + offset.y, offset.z});
}

void UIDrag::OnEndDrag(engine::PointerEventData& eventData) {
    eventData.Use();
    isDrag = false;
}

// A click is held back only if it arrives before OnEndDrag clears `isDrag`.
void UIDrag::OnPointerClick(engine::PointerEventData&) {
    if (!isDrag && button) button->onClick.Invoke();
}
