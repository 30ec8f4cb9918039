#pragma once
// A scroll view: dragging on it moves its `content` element (a child of the viewport) by the
// pointer's movement on the axes it scrolls (`horizontal`, `vertical`). The normalised position
// on an axis is 0 with the content's low edge at the viewport's low edge and 1 with its high edge
// at the viewport's high edge; a content no larger than the viewport is at 0. The viewport is
// the scroll view's own element unless set. Headless stand-in: no inertia, no elastic edges.
// Main thread; lives with its scene object.
//
// Editor fields: "content" (an object reference), "horizontal", "vertical" (true each).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    Handle<RectTransform> content;
    Handle<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    Handle<RectTransform> ViewRect() const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(float value, int axis);
    // The content's low edge and its size on an axis, in the viewport's space.
    bool ContentSpan(int axis, float& low, float& size) const;

    Handle<SceneObject> contentObject_;
    bool dragging_ = false;
    Vector2 cursorStart_;
    Vector2 contentStart_;
};

}  // namespace engine
