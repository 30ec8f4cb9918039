/*
 * Stacks elements vertically and animates their collapse. A layout pass goes down the tree: each
 * element lays out its own children first, may take its height from them, then sets its size and
 * position. The pass runs again on each update of the content, so the size and position steps
 * compare with their last target and leave a running tween alone when nothing changed.
 */
#include "presentation/widgets/VContent.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/CanvasGroup.h"

namespace Ridgefell {

float LayOutElements(engine::Transform& parent, std::vector<engine::Handle<VElement>>& elements) {
    elements.clear();
    for (int i = 0; i < parent.childCount(); ++i) {
        const auto& child = parent.GetChild(i)->sceneObject();
        // Inactive children take no room, so those below them close up.
        if (!child.activeInHierarchy()) continue;
        if (auto element = child.GetComponent<VElement>()) elements.push_back(element);
    }
    float y = 0.0f;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        // Init must come before GetTotalHeight, as it may recompute Height from the children. With
        // heights 100 and 50 and a top padding of 10 each, the offsets are 0 and 110 and the total
        // is 170.
        elements[i]->Init(y, static_cast<int>(i));
        y += elements[i]->GetTotalHeight();
    }
    return y;
}

void VContent::RefreshContent() {
    const float height = LayOutElements(transform(), _childs);
    if (const auto element = sceneObject().GetComponent<engine::RectTransform>())
        element->SetSizeDelta({element->sizeDelta().x, height - element->rect().height + element->sizeDelta().y});
}

void VElement::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("MaxShowChildSize", MaxShowChildSize);
    fields.Read("Height", Height);
    fields.Read("PaddingTop", PaddingTop);
    fields.Read("PaddingBottom", PaddingBottom);
    fields.Read("ChildsControlHeight", ChildsControlHeight);
}

void VElement::Init(float y, int index) {
    _y = y;
    _index = index;
    // Pivot and anchors at the top centre make the y position the distance below the parent's top,
    // negated, as ApplyPosition expects.
    if (const auto element = sceneObject().GetComponent<engine::RectTransform>()) {
        element->SetPivot({0.5f, 1.0f});
        element->SetAnchorMin({0.5f, 1.0f});
        element->SetAnchorMax({0.5f, 1.0f});
    }
    LayOutElements(transform(), _childs);
    if (ChildsControlHeight) {
        float height = 0.0f;
        for (std::size_t i = 0; i < _childs.size(); ++i) {
            // Children past the limit are still laid out but add no height: three of 40 with a
            // limit of 2 give 80.
            if (MaxShowChildSize > 0 && static_cast<int>(i) >= MaxShowChildSize) break;
            height += _childs[i]->GetTotalHeight();
        }
        Height = height;
    }
    ApplySize();
    ApplyPosition();
}

void VElement::ApplySize() {
    const auto element = sceneObject().GetComponent<engine::RectTransform>();
    if (!element) return;
    const engine::Vector2 wanted{element->rect().width, Height};
    if ((wanted - sizeT.target).sqrMagnitude() < 1e-10f) return;
    // Compared with the last target, not the height on screen. The target starts at -1, so a first
    // height of 0 or more applies at once.
    const bool shrinking = Height < sizeT.target.y;
    sizeT.tweener.Kill();
    sizeT.target = wanted;
    if (!shrinking) {
        element->SetSizeDelta({element->sizeDelta().x, Height});
        return;
    }
    const float from = element->sizeDelta().y;
    const float to = Height;
    const auto handle = element;
    sizeT.tweener = engine::Tween(0.2f, engine::Ease::Linear, true, [handle, from, to](float t) {
        if (handle) handle->SetSizeDelta({handle->sizeDelta().x, from + (to - from) * t});
    });
}

void VElement::ApplyPosition() {
    const auto element = sceneObject().GetComponent<engine::RectTransform>();
    if (!element) return;
    const float wanted = -(_y + PaddingTop);
    if (wanted == posT.target.y) return;
    // Y grows upwards, so going from -120 to -60 is a move up and is tweened. The starting target
    // of 1 lies above any normal offset, so the first placement is immediate.
    const bool upwards = wanted > posT.target.y;
    posT.tweener.Kill();
    posT.target = {element->anchoredPosition().x, wanted};
    if (!upwards) {
        element->SetAnchoredPosition({element->anchoredPosition().x, wanted});
        return;
    }
    const float from = element->anchoredPosition().y;
    const auto handle = element;
    posT.tweener = engine::Tween(0.2f, engine::Ease::Linear, true, [handle, from, wanted](float t) {
        if (handle) handle->SetAnchoredPosition({handle->anchoredPosition().x, from + (wanted - from) * t});
    });
}

void VElement::StartControlInView(float height, engine::Handle<engine::RectTransform> conten) {
    ControlInView = true;
    viewHeight = height;
    content = std::move(conten);
}

void VElement::Fade(float endValue, float duration, std::function<void()> callback) {
    const auto group = sceneObject().GetComponent<engine::CanvasGroup>();
    // Without a group the callback is not called either.
    if (!group) return;
    // Starting from the current alpha lets a new fade take over from an unfinished one without a
    // jump.
    const float from = group->alpha();
    fadeTween_.Kill();
    fadeTween_ = engine::Tween(
        duration, engine::Ease::Linear, true,
        [group, from, endValue](float t) {
            if (group) group->SetAlpha(from + (endValue - from) * t);
        },
        std::move(callback));
}

void VElement::Update() {
    // The tweens advance before the clamp below, so it sees this frame's position.
    sizeT.tweener.Advance();
    posT.tweener.Advance();
    fadeTween_.Advance();
    const auto element = sceneObject().GetComponent<engine::RectTransform>();
    if (!ControlInView || !content || !element) return;
    // How far the content must be scrolled for the element's bottom to meet the view's bottom.
    // Height 500 at y -300 in a view of 600 gives 500 + 300 - 600 = 200.
    const float lowest = Height - element->anchoredPosition().y - viewHeight;
    if (content->anchoredPosition().y < lowest) content->SetAnchoredPosition({content->anchoredPosition().x, lowest});
}

void VElement::OnDestroy() {
    sizeT.tweener.Kill();
    posT.tweener.Kill();
    fadeTween_.Kill();
}

}  // namespace Ridgefell
