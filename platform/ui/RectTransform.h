#pragma once
// The layout of a UI element, a component beside its object's transform: anchors (fractions of
// the parent element's rectangle), pivot (fraction of its own), anchored position (the pivot's
// offset from the anchors' reference point) and size delta (its size beyond the anchors'
// spread). It keeps its transform's local x and y on the pivot's place in the parent element
// (local z stays as set) and re-places its child elements whenever its own size changes.
// An element without a parent element (a canvas) has no anchors' spread and its transform stays
// where it is placed. Main thread; lives with its scene object.
//
// Editor fields: "anchorMin", "anchorMax", "pivot" ([0.5, 0.5] each), "anchoredPosition"
// ([0, 0]), "sizeDelta" ([100, 100]).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

class RectTransform : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The element of `transform`'s object, or empty when it has none.
    static Handle<RectTransform> Of(const Transform& transform);

    // The rectangle in the element's own space: its corner relative to the pivot, and its size.
    Rect rect() const;
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& anchor);
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& anchor);
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& pivot);
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& position);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& size);
    // The lower-left and upper-right corners relative to the anchors; setting one keeps the other.
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& offset);
    // Covers the parent element: anchors (0, 0) and (1, 1), anchored position and size delta 0.
    void StretchOverParent();

    // The element of the parent object, or empty.
    Handle<RectTransform> parentRect() const;
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    std::vector<Vector3> GetWorldCorners() const;
    // Places the transform again, after the parent's size changed.
    void Refresh();

protected:
    void Awake() override { Refresh(); }

private:
    Rect ParentRect() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
