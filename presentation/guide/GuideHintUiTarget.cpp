/*
 * Finds the target, shows the hand and places hand and `put` again every frame, so both follow a
 * target that moves. `isWorldObject` picks one of two placing methods, and each leaves positions
 * alone when a part it needs is missing. OnEnable only sets the time from which `put` may show;
 * after that Update asks ShowsPut each frame, which is how the derived class keeps it hidden.
 */
#include "presentation/guide/GuideHintUiTarget.h"

#include "foundations/ui/UiRectExtension.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/EventTrigger.h"

namespace Vostra {

void GuideHintUiTarget::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("targetPath", targetPath);
    fields.Read("isWorldObject", isWorldObject);
    fields.Read("put", put);
    fields.Read("handImage", handObject_);
    fields.Read("putDelay", putDelay);
}

void GuideHintUiTarget::Awake() {
    // The hand is usually a child, whose image is made after this component.
    if (!handImage && handObject_) handImage = handObject_->GetComponent<engine::Image>();
    // Done before the early return, so `put` starts hidden even when there is no hand image.
    if (put) put->SetActive(false);
    if (!handImage) return;
    auto& hand = handImage->sceneObject();
    engine::EventTrigger::AddEntry(hand, engine::EventTriggerType::PointerClick, [this](engine::BaseEventData*) {
        if (clickAction) clickAction();
    });
    hand.SetActive(false);
}

// With unscaled time 12.0 at the enable and a delay of 0.3, `put` may show from 12.3. The delay
// counts from the enable, not from when the target is found, so a target found late can get `put`
// at once.
void GuideHintUiTarget::OnEnable() { putTime = engine::Time::unscaledTime() + putDelay; }

void GuideHintUiTarget::Update() {
    if (!target) target = engine::SceneObject::Find(targetPath);
    if (!target) return;
    if (handImage) handImage->sceneObject().SetActive(true);
    if (isWorldObject) PlaceOnWorldTarget();
    else PlaceOnUiTarget();
    if (put && engine::Time::unscaledTime() >= putTime) put->SetActive(ShowsPut());
}

// Needs `put` with a RectTransform even to place the hand. The screen point is used directly as a
// position, which fits a canvas whose units are screen pixels, as an overlay canvas's are.
void GuideHintUiTarget::PlaceOnWorldTarget() {
    const auto putRect = put ? put->GetComponent<engine::RectTransform>() : engine::Handle<engine::RectTransform>{};
    const auto camera = engine::Camera::main();
    if (!putRect || !camera) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(target->transform().position());
    putRect->transform().SetPosition(screen);
    if (!handImage) return;
    if (const auto hand = handImage->rectTransform()) {
        UiRectExtension::SetSize(*hand, {300.0f, 300.0f});
        hand->transform().SetPosition(screen);
    }
}

// Moves nothing unless the target, `put` and the hand all have rectangles. Giving the hand the
// target's size makes the whole target tappable through it: a 200 x 80 button gets a 200 x 80
// hand.
void GuideHintUiTarget::PlaceOnUiTarget() {
    const auto targetRect = target->GetComponent<engine::RectTransform>();
    const auto putRect = put ? put->GetComponent<engine::RectTransform>() : engine::Handle<engine::RectTransform>{};
    const auto hand = handImage ? handImage->rectTransform() : engine::Handle<engine::RectTransform>{};
    if (!targetRect || !putRect || !hand) return;
    UiRectExtension::MakeSameCenterAs(*putRect, *targetRect);
    UiRectExtension::MakeSameCenterAs(*hand, *targetRect);
    UiRectExtension::SetSize(*hand, targetRect->rect().size());
}

}  // namespace Vostra
