/*
 * Small adapters that let one generic dispatch routine call handlers of different interfaces.
 * ExecuteEvents::Execute finds the handlers and passes each one, with the untyped event record, to
 * one of these functions. The function narrows the record to PointerEventData and forwards it to
 * the matching handler method.
 */
#include "platform/ui/ExecuteEvents.h"

namespace engine {
namespace {

// The cast is to a reference, so a record of another type throws std::bad_cast. Execute does not
// catch it, so the handlers after that one are not called.
PointerEventData& Pointer(BaseEventData& eventData) { return dynamic_cast<PointerEventData&>(eventData); }

}  // namespace

void ExecuteEvents::pointerEnterHandler(IPointerEnterHandler& handler, BaseEventData& eventData) {
    handler.OnPointerEnter(Pointer(eventData));
}
void ExecuteEvents::pointerExitHandler(IPointerExitHandler& handler, BaseEventData& eventData) {
    handler.OnPointerExit(Pointer(eventData));
}
void ExecuteEvents::pointerDownHandler(IPointerDownHandler& handler, BaseEventData& eventData) {
    handler.OnPointerDown(Pointer(eventData));
}
void ExecuteEvents::pointerUpHandler(IPointerUpHandler& handler, BaseEventData& eventData) {
    handler.OnPointerUp(Pointer(eventData));
}
void ExecuteEvents::pointerClickHandler(IPointerClickHandler& handler, BaseEventData& eventData) {
    handler.OnPointerClick(Pointer(eventData));
}
void ExecuteEvents::beginDragHandler(IBeginDragHandler& handler, BaseEventData& eventData) {
    handler.OnBeginDrag(Pointer(eventData));
}
void ExecuteEvents::dragHandler(IDragHandler& handler, BaseEventData& eventData) { handler.OnDrag(Pointer(eventData)); }
void ExecuteEvents::endDragHandler(IEndDragHandler& handler, BaseEventData& eventData) {
    handler.OnEndDrag(Pointer(eventData));
}

}  // namespace engine
