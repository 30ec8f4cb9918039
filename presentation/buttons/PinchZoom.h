#pragma once
// Zooms the content of a horizontal scroll view with two fingers or the mouse wheel: each frame
// the change of the fingers' distance x `zoomSpeedPinch` (or the wheel's turn x
// `zoomSpeedMouseScrollWheel`, while the mouse is on the screen) is added to the uniform x-y
// scale, clamped to [`zoomMin`, `zoomMax`], about the fingers' midpoint (or the mouse; the
// pivot moves there while the content is larger than its parent, without moving the content on
// screen). `zoomMin` is raised so that the content always covers the screen. Drags reach the
// scroll view only while at most one finger is down (their end always). Main thread; lives with
// its scene object (the scroll view's content).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Ridgefell {

class PinchZoom : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
public:
    PinchZoom();

    float zoomSpeedPinch = 0.001f;
    float zoomSpeedMouseScrollWheel = 0.05f;
    float zoomMin = 0.5f;
    float zoomDefault = 1.0f;
    float zoomMax = 0.9f;
    engine::Handle<engine::ScrollRect> scrollRect;
    bool Enable = true;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Moves the pivot without moving the rectangle on screen.
    static void SetPivot(engine::RectTransform& rect, const engine::Vector2& pivot);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    float screenWidth;
    float screenHeight;
    engine::Handle<engine::RectTransform> uiRect;
};

}  // namespace Ridgefell
