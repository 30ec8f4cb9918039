#pragma once
// A UI slider: a value in [minValue, maxValue] (whole numbers when asked) shown by its handle's
// horizontal anchors (and the fill's right anchor) at the normalised value, left to right or
// right to left. Pressing or dragging sets the value from the pointer's place across the handle's
// parent element. A change of value raises onValueChanged. Its per-frame work puts the handle
// and fill at the value. Main thread; lives with its scene object.

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1 };

    Handle<RectTransform> handleRect;
    Handle<RectTransform> fillRect;
    Direction direction = Direction::LeftToRight;
    bool wholeNumbers = false;
    FloatEvent onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float minValue, float maxValue);
    float value() const { return value_; }
    // Clamped (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float value);
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

protected:
    void Update() override { UpdateVisuals(); }
    void UpdateVisuals();

private:
    void SetFromPointer(const PointerEventData& eventData);

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    float value_ = 0.0f;
};

}  // namespace engine
