/*
 * Keeps `put` and `mask` on a target and reveals the hint once per enable. OnEnable hides the
 * parts and clears `_init`; Update then finds the target, places the parts, and only after that
 * shows them, so they do not appear at an old position. Placing repeats every frame and so follows
 * a moving target, while the reveal and the mask's shrink start once. The hand is shown here but
 * not placed.
 */
#include "presentation/guide/GuideHintUITargetAnimat.h"

#include "foundations/ui/UiRectExtension.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/RectTransformUtility.h"

namespace Vostra {

void GuideHintUITargetAnimat::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("targetPath", targetPath);
    fields.Read("put", put);
    fields.Read("hand", hand);
    fields.Read("mask", mask);
    fields.Read("showHint", showHint);
    fields.Read("showMask", showMask);
    fields.Read("maskSize", maskSize);
}

void GuideHintUITargetAnimat::HideParts() {
    for (const auto* part : {&put, &hand, &mask})
        if (*part) (*part)->SetActive(false);
}

void GuideHintUITargetAnimat::Awake() {
    if (hand && !handImage) handImage = hand->GetComponent<engine::Image>();
    // Registered here rather than in OnEnable, which runs again on each enable and would add
    // another entry each time.
    if (hand)
        engine::EventTrigger::AddEntry(*hand, engine::EventTriggerType::PointerClick, [this](engine::BaseEventData*) {
            // Read at the moment of the tap, so SetClickAction may be called or changed after
            // Awake.
            if (clickAction) clickAction();
        });
    HideParts();
}

void GuideHintUITargetAnimat::OnEnable() {
    HideParts();
    // Shown again by the first frame with a target after each enable.
    _init = false;
    // Stops a shrink left from the previous enable, which would otherwise go on scaling the mask
    // until the next one starts.
    maskTween_.Kill();
}

// Needs `target` to be set, which Update checks first. The kind of target is told by whether it
// has a RectTransform, not by a setting. Without a main camera or a parent rectangle, a part for a
// world target stays where it is.
void GuideHintUITargetAnimat::Place(engine::SceneObject& placed) {
    const auto element = placed.GetComponent<engine::RectTransform>();
    if (!element) return;
    if (const auto targetRect = target->GetComponent<engine::RectTransform>()) {
        UiRectExtension::MakeSameCenterAs(*element, *targetRect);
        return;
    }
    const auto camera = engine::Camera::main();
    const auto parent = element->parentRect();
    if (!camera || !parent) return;
    const auto canvas = sceneObject().GetComponentInParent<engine::Canvas>();
    // An overlay canvas is drawn directly in screen space, so the conversion takes a null camera
    // for it; the other render modes need the camera the canvas is drawn with.
    const engine::Camera* uiCamera =
        canvas && canvas->renderMode() != engine::RenderMode::ScreenSpaceOverlay ? canvas->worldCamera().get() : nullptr;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    engine::Vector2 local;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*parent, {screen.x, screen.y}, uiCamera, local);
    element->transform().SetLocalPosition({local.x, local.y, 0.0f});
}

void GuideHintUITargetAnimat::Update() {
    maskTween_.Advance();
    if (!target) target = engine::SceneObject::Find(targetPath);
    if (!target) return;
    if (put) Place(*put);
    if (mask) Place(*mask);
    if (_init) return;
    _init = true;
    if (showHint) {
        if (put) put->SetActive(true);
        if (hand) hand->SetActive(true);
    }
    if (showMask && mask) {
        mask->SetActive(true);
        const auto maskTransform = engine::Handle<engine::Transform>::From(&mask->transform());
        maskTransform->SetLocalScale(engine::Vector3::one * 7.0f);
        const float size = maskSize;
        // Blends from 7 to the final size: with maskSize 1, t = 0.5 gives 7 + (1 - 7) * 0.5 = 4.
        // The size is copied, so changing maskSize during the shrink has no effect until the next
        // enable.
        maskTween_ = engine::Tween(0.5f, engine::Ease::Linear, false, [maskTransform, size](float t) {
            if (maskTransform) maskTransform->SetLocalScale(engine::Vector3::one * (7.0f + (size - 7.0f) * t));
        });
    }
}

}  // namespace Vostra
