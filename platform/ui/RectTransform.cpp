/*
 * Turns anchors, pivot, anchored position and size delta into a rectangle and a local position for
 * the transform. Sizes are not stored: rect() works them out on request through the chain of
 * parent elements. Positions are stored in the transform, so each setter ends in Refresh, which
 * places this element and then the elements below it.
 */
#include "platform/ui/RectTransform.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

// Writes the fields directly, without placing the transform; that takes a later Refresh, such as
// the one in Awake.
void RectTransform::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("anchorMin", anchorMin_);
    fields.Read("anchorMax", anchorMax_);
    fields.Read("pivot", pivot_);
    fields.Read("anchoredPosition", anchoredPosition_);
    fields.Read("sizeDelta", sizeDelta_);
}

Handle<RectTransform> RectTransform::Of(const Transform& transform) {
    return transform.sceneObject().GetComponent<RectTransform>();
}

void RectTransform::StretchOverParent() {
    SetAnchorMin(Vector2::zero);
    SetAnchorMax(Vector2::one);
    SetAnchoredPosition(Vector2::zero);
    SetSizeDelta(Vector2::zero);
}

Handle<RectTransform> RectTransform::parentRect() const {
    const Transform* parent = transform().parent();
    return parent ? Of(*parent) : Handle<RectTransform>{};
}

Rect RectTransform::ParentRect() const {
    const auto parent = parentRect();
    return parent ? parent->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Multiplication is per component. A parent 200 wide, anchors 0.25 and 0.75 and a size delta
    // of 20 give 200 * 0.5 + 20 = 120; with pivot 0.5 the rectangle starts at -60. Without a
    // parent element the size delta alone counts.
    const Vector2 size = sizeDelta_ + ParentRect().size() * (anchorMax_ - anchorMin_);
    return {-size * pivot_, size};
}

void RectTransform::SetAnchorMin(const Vector2& anchor) {
    anchorMin_ = anchor;
    Refresh();
}
void RectTransform::SetAnchorMax(const Vector2& anchor) {
    anchorMax_ = anchor;
    Refresh();
}
void RectTransform::SetPivot(const Vector2& pivot) {
    pivot_ = pivot;
    Refresh();
}
void RectTransform::SetAnchoredPosition(const Vector2& position) {
    anchoredPosition_ = position;
    Refresh();
}
void RectTransform::SetSizeDelta(const Vector2& size) {
    sizeDelta_ = size;
    Refresh();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - sizeDelta_ * pivot_; }
Vector2 RectTransform::offsetMax() const { return anchoredPosition_ + sizeDelta_ * (Vector2::one - pivot_); }

void RectTransform::SetOffsetMin(const Vector2& offset) {
    // Read before the size delta changes, because offsetMax is derived from it. With size 100,
    // pivot 0.5 and position 0 the corners are -50 and 50; setting the lower one to -30 gives size
    // 80 and position 10, and the upper corner stays at 50.
    const Vector2 max = offsetMax();
    sizeDelta_ = max - offset;
    anchoredPosition_ = offset + sizeDelta_ * pivot_;
    Refresh();
}

void RectTransform::SetOffsetMax(const Vector2& offset) {
    // The lower corner has to be captured first for the same reason, since both fields it depends
    // on are overwritten next.
    const Vector2 min = offsetMin();
    sizeDelta_ = offset - min;
    anchoredPosition_ = min + sizeDelta_ * pivot_;
    Refresh();
}

std::vector<Vector3> RectTransform::GetWorldCorners() const {
    const Rect local = rect();
    const Transform& self = transform();
    return {self.TransformPoint({local.xMin(), local.yMin(), 0.0f}), self.TransformPoint({local.xMin(), local.yMax(), 0.0f}),
            self.TransformPoint({local.xMax(), local.yMax(), 0.0f}), self.TransformPoint({local.xMax(), local.yMin(), 0.0f})};
}

void RectTransform::Refresh() {
    Transform& self = transform();
    if (const auto parent = parentRect()) {
        const Rect area = parent->rect();
        // The reference point lies between the anchors at the pivot's fraction, measured from the
        // parent's lower left corner. For a parent running from -100 to 100, anchors 0.25 and 0.75
        // and pivot 0.5 it is -100 + 200 * 0.5 = 0, and the anchored position is added to that.
        const Vector2 reference =
            area.min() + area.size() * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_) + anchoredPosition_;
        self.SetLocalPosition({reference.x, reference.y, self.localPosition().z});
    }
    // Runs even without a parent element, since the children's places depend on this rectangle.
    // The descent stops at a child that has no element; objects below it are not visited.
    for (int i = 0; i < self.childCount(); ++i)
        if (const auto child = Of(*self.GetChild(i))) child->Refresh();
}

}  // namespace engine
