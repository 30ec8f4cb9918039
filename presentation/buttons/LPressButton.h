#pragma once
// A button that repeats its click while held: a press held longer than `longPressThreshold`
// (real time) starts a long press whose clicks come at once and then ever faster, the interval
// smoothing from `repeatInvokeInterval` toward 0.02 s, each with a grow-and-shrink pulse of the
// button's image. A click that is not part of a long press (nor the release that ends one)
// raises the click event and plays the click pulse. Release,
// disabling and ResetBtnClick return it to rest. Pulses run on unscaled time. Main thread; lives
// with its scene object.

#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace Ridgefell {

class LPressButton : public engine::Button {
public:
    float longPressThreshold = 0.2f;
    float repeatInvokeInterval = 0.1f;
    float onceClickSmallScale = 0.7f;
    float onceClickSmallDuration = 0.15f;
    float onceClickBiggerScale = 1.2f;
    float onceClickBiggerDuration = 0.15f;
    float onceClickNormalScale = 1.0f;
    float onceClickNormalDuration = 0.15f;
    float longPressBiggerScale = 1.2f;
    float longPressBiggerDuration = 0.15f;
    float longPressSmallScale = 0.9f;
    float longPressSmallDuration = 0.15f;
    bool Downing = false;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void ResetBtnClick() { RepeatStop(); }
    bool isLongPress() const { return m_IsLongPress; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void RepeatStop();
    // One frame of the long press: a click when the interval has passed.
    void Repeat();
    void ClickAnimation();
    void LongPressAnimation(float rate);
    // A pulse of the image's scale through `steps` (scale, seconds).
    void Pulse(engine::TweenSequence& sequence, std::initializer_list<std::pair<float, float>> steps);

    bool m_IsLongPress = false;
    // The press just released was a long press: the click that ends it is not a click.
    bool releasedLongPress_ = false;
    bool isPressDown = false;
    float m_StartTime = 0.0f;
    float m_RepeatStartTime = 0.0f;
    float m_RepeatInterval = 0.0f;
    float m_Velocity = 0.0f;
    engine::TweenSequence m_LongPressSeq;
    engine::TweenSequence m_ClickSeq;
};

}  // namespace Ridgefell
