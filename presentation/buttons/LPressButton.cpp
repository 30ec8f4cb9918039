/*
 * Tells a short click from a held press. OnPointerDown notes the time, Update turns a press held
 * past the threshold into a long press, and Repeat then raises the clicks until RepeatStop clears
 * the state. OnPointerClick handles the short click and drops the one that belongs to a long
 * press. The two tween sequences move only when Update advances them.
 */
#include "presentation/buttons/LPressButton.h"

#include <limits>
#include <utility>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/EventData.h"

namespace Ridgefell {

void LPressButton::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    if (!IsInteractable()) return;
    m_IsLongPress = false;
    releasedLongPress_ = false;
    m_StartTime = engine::Time::realtimeSinceStartup();
    // Only the left button arms the hold; Update starts no long press without isPressDown.
    if (eventData.button == engine::InputButton::Left) isPressDown = true;
}

void LPressButton::OnPointerUp(engine::PointerEventData& eventData) {
    Button::OnPointerUp(eventData);
    if (!IsInteractable()) return;
    if (eventData.button == engine::InputButton::Left) isPressDown = false;
    // This must come before RepeatStop, which clears m_IsLongPress; OnPointerClick would otherwise
    // take the end of a long press for a short click.
    releasedLongPress_ = m_IsLongPress;
    RepeatStop();
}

void LPressButton::OnDisable() {
    Button::OnDisable();
    RepeatStop();
}

void LPressButton::RepeatStop() {
    m_LongPressSeq.Kill(true);
    // The scale is set after the sequence is killed, so the image ends at its normal size however
    // far the pulse had got.
    if (const auto picture = image()) picture->transform().SetLocalScale(engine::Vector3::one);
    m_IsLongPress = false;
    isPressDown = false;
    m_StartTime = engine::Time::realtimeSinceStartup();
}

void LPressButton::OnPointerClick(engine::PointerEventData& eventData) {
    // The exchange clears the mark as it reads it, so one long press swallows one click and the
    // next short click gets through.
    if (m_IsLongPress || std::exchange(releasedLongPress_, false)) return;
    Button::OnPointerClick(eventData);
    ClickAnimation();
}

// Replaces whatever `sequence` was playing. Each step reads its starting scale on its own first
// call, not here, because the steps before it have yet to change that scale. The shared pointers
// keep this state alive after Pulse returns, and the handle is tested on each call because the
// image may be gone by then.
void LPressButton::Pulse(engine::TweenSequence& sequence, std::initializer_list<std::pair<float, float>> steps) {
    const auto picture = image();
    if (!picture) return;
    sequence = {};
    const auto handle = engine::Handle<engine::Transform>::From(&picture->transform());
    for (const auto& [scale, seconds] : steps) {
        auto from = std::make_shared<engine::Vector3>();
        auto started = std::make_shared<bool>(false);
        sequence.Append(engine::Tween(seconds, engine::Ease::OutQuad, true, [handle, from, started, scale](float t) {
            if (!handle) return;
            if (!*started) *from = handle->localScale(), *started = true;
            handle->SetLocalScale(engine::Vector3::LerpUnclamped(*from, engine::Vector3::one * scale, t));
        }));
    }
}

void LPressButton::ClickAnimation() {
    if (!IsInteractable()) return;
    Pulse(m_ClickSeq, {{onceClickSmallScale, onceClickSmallDuration},
                       {onceClickBiggerScale, onceClickBiggerDuration},
                       {onceClickNormalScale, onceClickNormalDuration}});
}

void LPressButton::LongPressAnimation(float rate) {
    m_LongPressSeq.Kill(true);
    Pulse(m_LongPressSeq, {{longPressBiggerScale, longPressBiggerDuration * rate}, {longPressSmallScale, longPressSmallDuration * rate}});
}

void LPressButton::Update() {
    m_ClickSeq.Advance();
    m_LongPressSeq.Advance();
    const float now = engine::Time::realtimeSinceStartup();
    // With m_RepeatStartTime at 0, the time since the last click is the whole time since start-up,
    // so at the initial settings the first click comes in this same frame. The velocity is reset
    // so that the speed-up of an earlier press does not carry over.
    if (IsInteractable() && isPressDown && !m_IsLongPress && now - m_StartTime > longPressThreshold) {
        m_IsLongPress = true;
        m_Velocity = 0.0f;
        m_RepeatStartTime = 0.0f;
        m_RepeatInterval = repeatInvokeInterval;
    }
    if (m_IsLongPress) Repeat();
}

void LPressButton::Repeat() {
    if (!IsInteractable()) {
        m_IsLongPress = false;
        return;
    }
    const float now = engine::Time::realtimeSinceStartup();
    if (now - m_RepeatStartTime <= m_RepeatInterval) return;
    // The event is raised directly, not through OnPointerClick, which would drop it during a long
    // press.
    onClick.Invoke();
    // The interval shrinks by one smoothing step per click, not per frame; m_Velocity carries the
    // smoothing from one click to the next.
    m_RepeatInterval = engine::Mathf::SmoothDamp(m_RepeatInterval, 0.02f, m_Velocity, 0.2f, std::numeric_limits<float>::infinity(),
                                                 engine::Time::deltaTime());
    m_RepeatStartTime = now;
    // The pulse shortens with the interval: at 0.05 s against a repeatInvokeInterval of 0.1 s the
    // rate is 0.5, and a step of 0.15 s takes 0.075 s.
    LongPressAnimation(m_RepeatInterval / repeatInvokeInterval);
}

}  // namespace Ridgefell
