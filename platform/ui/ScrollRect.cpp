/*
 * Moves a content element within a viewport, either by dragging or by setting a normalised
 * position. A drag notes the cursor and content positions at its start, and each later event
 * places the content from those two, until the end event clears the flag. The normalised getter
 * and setter both measure the content through ContentSpan and are inverses of each other while the
 * content is larger than the viewport.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {
namespace {

// Taking the camera from the press keeps every event of one drag in the same projection; null
// means an overlay canvas.
const Camera* PressCamera(const PointerEventData& eventData) {
    const auto& module = eventData.pointerPressRaycast.module;
    return module ? module->eventCamera() : nullptr;
}

}  // namespace

void ScrollRect::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("content", contentObject_);
    fields.Read("horizontal", horizontal);
    fields.Read("vertical", vertical);
}

// Content already assigned from code wins over the editor field.
void ScrollRect::Awake() {
    // The content is usually a child, whose element is made after this component.
    if (!content && contentObject_) content = contentObject_->GetComponent<RectTransform>();
}

Handle<RectTransform> ScrollRect::ViewRect() const {
    return viewport ? viewport : sceneObject().GetComponent<RectTransform>();
}

bool ScrollRect::ContentSpan(int axis, float& low, float& size) const {
    if (!content) return false;
    const float scale = axis == 0 ? content->transform().localScale().x : content->transform().localScale().y;
    const float local = axis == 0 ? content->transform().localPosition().x : content->transform().localPosition().y;
    const Rect area = content->rect();
    // The local position is relative to the content's parent, so the result compares with the
    // viewport's rectangle only while the viewport is that parent.
    low = local + (axis == 0 ? area.xMin() : area.yMin()) * scale;
    size = area.size()[axis] * scale;
    return true;
}

float ScrollRect::NormalizedPosition(int axis) const {
    const auto view = ViewRect();
    float low = 0.0f, size = 0.0f;
    if (!view || !ContentSpan(axis, low, size)) return 0.0f;
    const Rect viewArea = view->rect();
    const float viewLow = axis == 0 ? viewArea.xMin() : viewArea.yMin();
    // For a viewport from -100 to 100 and content from -300 to 200, room is 300 and the position
    // 200 / 300, about 0.67. Without room the division below would fail or flip its sign, hence
    // the 0.
    const float room = size - viewArea.size()[axis];
    if (room <= 0.0f) return 0.0f;
    return (viewLow - low) / room;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    const auto view = ViewRect();
    float low = 0.0f, size = 0.0f;
    if (!view || !ContentSpan(axis, low, size)) return;
    const Rect viewArea = view->rect();
    const float viewLow = axis == 0 ? viewArea.xMin() : viewArea.yMin();
    const float wanted = viewLow - value * (size - viewArea.size()[axis]);
    Vector2 position = content->anchoredPosition();
    // The content is shifted by a difference because its anchored position is measured from its
    // anchors, not from its low edge. In the example above, value 0.5 wants the low edge at -250,
    // a shift of +50.
    position[axis] += wanted - low;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const auto view = ViewRect();
    if (eventData.button != InputButton::Left || !view || !content) return;
    // The cursor is taken in the viewport's space, which stays still while the content moves. If
    // the ray misses the plane, no drag begins.
    dragging_ = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, PressCamera(eventData), cursorStart_);
    contentStart_ = content->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    const auto view = ViewRect();
    if (!dragging_ || !view || !content) return;
    Vector2 cursor;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position, PressCamera(eventData), cursor)) return;
    // Working from the start positions instead of adding up steps means that a skipped event
    // causes no drift.
    Vector2 position = contentStart_ + (cursor - cursorStart_);
    // A locked axis keeps its current value, not the one from the drag's start, so other code may
    // move it meanwhile.
    if (!horizontal) position.x = content->anchoredPosition().x;
    if (!vertical) position.y = content->anchoredPosition().y;
    content->SetAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

}  // namespace engine
