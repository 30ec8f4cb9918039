#pragma once
// Lets a UI element be dragged: it keeps its offset from the pointer while dragged, and a click
// that was not a drag raises the click event of the button on its object. Main thread; lives
// with its scene object.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

class UIDrag : public engine::Component,
               public engine::IBeginDragHandler,
               public engine::IDragHandler,
               public engine::IEndDragHandler,
               public engine::IPointerClickHandler {
public:
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    bool dragging() const { return isDrag; }

protected:
    void Start() override;

private:
    engine::Handle<engine::RectTransform> uiRect;
    engine::Vector3 offset;
    bool isDrag = false;
    engine::Handle<engine::Button> button;
};
