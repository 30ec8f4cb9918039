/*
 * Computes a position and size for each active child element, one axis at a time, and writes them
 * into the child's RectTransform. The axis across the group's direction places each child
 * independently; the axis along it advances a running position from child to child. Both end in
 * SetChildAlongAxis, which turns a distance from the upper left edge into anchors, size delta and
 * anchored position.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    SetChildrenAlongAxis(0);
    SetChildrenAlongAxis(1);
}

std::vector<Handle<RectTransform>> HorizontalOrVerticalLayoutGroup::rectChildren() const {
    std::vector<Handle<RectTransform>> children;
    for (int i = 0; i < transform().childCount(); ++i) {
        const Transform* child = transform().GetChild(i);
        if (!child->sceneObject().activeInHierarchy()) continue;
        if (auto element = RectTransform::Of(*child)) children.push_back(element);
    }
    return children;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
    const auto self = sceneObject().GetComponent<RectTransform>();
    if (!self) return;
    const auto children = rectChildren();
    const float start = static_cast<float>(axis == 0 ? padding.left : padding.top);
    const float inner = self->rect().size()[axis] - static_cast<float>(axis == 0 ? padding.left + padding.right : padding.top + padding.bottom);
    const int anchor = static_cast<int>(childAlignment);
    // The anchor value is read as a cell of a three by three grid, column by remainder and row by
    // integer division. Value 5 gives column 2 and row 1, so 1.0 (right) on x and 0.5 (middle) on
    // y.
    const float alignment = static_cast<float>(axis == 0 ? anchor % 3 : anchor / 3) / 2.0f;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const auto scaleOf = [axis](const RectTransform& child) { return axis == 0 ? child.transform().localScale().x : child.transform().localScale().y; };

    if ((axis == 1) != vertical_) {  // the cross axis
        for (const auto& child : children) {
            // A controlled child gets the inner size before scaling; its scale enters only the
            // free space that the alignment divides.
            const float size = control ? inner : child->rect().size()[axis];
            SetChildAlongAxis(*child, axis, start + alignment * (inner - size * scaleOf(*child)), size);
        }
        return;
    }
    // The empty case is handled apart because size() is unsigned and 0 - 1 would wrap to a huge
    // count.
    const float gaps = spacing * static_cast<float>(children.empty() ? 0 : children.size() - 1);
    const float share = children.empty() ? 0.0f : (inner - gaps) / static_cast<float>(children.size());
    std::vector<float> sizes;
    float total = gaps;
    for (const auto& child : children) {
        // Sharing needs both flags; with either one off the child keeps its current size. An inner
        // size of 320 with spacing 10 and three children leaves a share of 100 each, at offsets 0,
        // 110 and 220 when unscaled.
        sizes.push_back(control && expand ? share : child->rect().size()[axis]);
        total += sizes.back() * scaleOf(*child);
    }
    // Alignment moves the whole row only without forced expansion: inner 300, total 200 and
    // alignment 0.5 start it 50 further in. A total larger than the inner size makes the offset
    // negative.
    float position = start + (expand ? 0.0f : alignment * (inner - total));
    for (std::size_t i = 0; i < children.size(); ++i) {
        SetChildAlongAxis(*children[i], axis, position, sizes[i]);
        position += sizes[i] * scaleOf(*children[i]) + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
    // Equal anchors leave no spread on this axis, so the size delta set below is the child's full
    // size. The other axis keeps its values.
    anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.SetAnchorMin(anchorMin);
    child.SetAnchorMax(anchorMax);
    Vector2 sizeDelta = child.sizeDelta();
    sizeDelta[axis] = size;
    child.SetSizeDelta(sizeDelta);
    const float scale = axis == 0 ? child.transform().localScale().x : child.transform().localScale().y;
    Vector2 anchored = child.anchoredPosition();
    // Anchored position refers to the pivot, so the scaled part of the child before the pivot is
    // added. On y the distance runs down while coordinates run up, hence the signs: position 10,
    // size 40, pivot 0.5 and scale 1 give 30 on x and -30 on y.
    anchored[axis] = axis == 0 ? position + size * child.pivot().x * scale : -position - size * (1.0f - child.pivot().y) * scale;
    child.SetAnchoredPosition(anchored);
}

}  // namespace engine
