/*
 * Links a number to the anchors of a handle and a fill. A press or drag becomes a fraction of the
 * handle's parent, then a value passed to SetValue, which limits it, redraws and raises the event.
 * Going the other way, the normalised value is written to the anchors, and again on each Update,
 * so changes to the public fields show up without a call.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/EventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    minValue_ = minValue;
    maxValue_ = maxValue;
    // Setting the value again brings it into the new range, and raises the event only if that
    // changes it.
    SetValue(value_);
}

void Slider::SetValue(float value) {
    // Ordering the bounds allows a reversed range, since std::clamp requires low not above high.
    float next = std::clamp(value, std::min(minValue_, maxValue_), std::max(minValue_, maxValue_));
    if (wholeNumbers) next = std::nearbyint(next);
    // Stopping here on an equal value also ends the recursion when a listener sets the same value
    // again.
    if (next == value_) return;
    value_ = next;
    UpdateVisuals();
    onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
    if (maxValue_ == minValue_) return 0.0f;
    // A reversed range works too: from 10 to 0, value 4 gives -6 / -10 = 0.6.
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::UpdateVisuals() {
    const float shown = direction == Direction::LeftToRight ? normalizedValue() : 1.0f - normalizedValue();
    if (handleRect) {
        handleRect->SetAnchorMin({shown, handleRect->anchorMin().y});
        handleRect->SetAnchorMax({shown, handleRect->anchorMax().y});
    }
    if (fillRect) {
        // The fill grows from the side where the minimum lies, so right to left moves its left
        // anchor: a normalised 0.25 puts it at 0.75.
        if (direction == Direction::LeftToRight) fillRect->SetAnchorMax({shown, fillRect->anchorMax().y});
        else fillRect->SetAnchorMin({shown, fillRect->anchorMin().y});
    }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
    if (!IsInteractable() || !handleRect) return;
    // The handle's anchors are fractions of its parent, so the pointer must be measured across
    // that same element.
    const auto track = handleRect->parentRect();
    if (!track) return;
    const auto& module = eventData.pointerPressRaycast.module;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position, module ? module->eventCamera() : nullptr, local))
        return;
    const Rect area = track->rect();
    if (area.width <= 0.0f) return;
    // With the track starting at -100 and 200 wide, a pointer at 50 gives 0.75, or 0.25 from right
    // to left.
    float fraction = std::clamp((local.x - area.x) / area.width, 0.0f, 1.0f);
    if (direction == Direction::RightToLeft) fraction = 1.0f - fraction;
    SetValue(minValue_ + fraction * (maxValue_ - minValue_));
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    SetFromPointer(eventData);
}

void Slider::OnDrag(PointerEventData& eventData) { SetFromPointer(eventData); }

}  // namespace engine
