/*
 * A press sets flags and start times, and Update does the work from them: it scales `root` and
 * raises onClick in each frame of the hold. PressDownhillButtonClick keeps the animation state,
 * while PressButtonClick adds the hold, isPressDown, and the callbacks at its two ends. All times
 * are unscaled, so pausing the game's time scale does not stop the animation.
 */
#include "presentation/buttons/PressButtonClick.h"

#include <algorithm>

#include "foundations/easing/TweenFuns.h"
#include "platform/engine/Time.h"

namespace Ridgefell {

void PressDownhillButtonClick::OnPointerDown(engine::PointerEventData& eventData) {
    Button::OnPointerDown(eventData);
    // One flag goes up as the other goes down, here and in BeginRelease, so the two animations do
    // not pull at the scale together.
    isDownAnim = true;
    isUpAnim = false;
    DownBegin = engine::Time::unscaledTime();
}

void PressDownhillButtonClick::BeginRelease() {
    isDownAnim = false;
    isUpAnim = true;
    UpBegin = engine::Time::unscaledTime();
}

void PressDownhillButtonClick::OnPointerUp(engine::PointerEventData& eventData) {
    BeginRelease();
    Button::OnPointerUp(eventData);
}

void PressButtonClick::OnPointerDown(engine::PointerEventData& eventData) {
    PressDownhillButtonClick::OnPointerDown(eventData);
    if (!isActiveAndEnabled() || !IsInteractable()) {
        isPressDown = false;
        return;
    }
    // A second pointer going down during a hold does not raise PointerDown again.
    if (isPressDown) return;
    isPressDown = true;
    if (PointerDown) PointerDown();
}

void PressButtonClick::OnPointerUp(engine::PointerEventData& eventData) {
    PressDownhillButtonClick::OnPointerUp(eventData);
    PointerComplete();
}

// Leaving the button ends the hold like a release. The pointer-up that may follow finds
// isPressDown cleared and does not raise PointerUp a second time.
void PressButtonClick::OnPointerExit(engine::PointerEventData&) {
    BeginRelease();
    PointerComplete();
}

void PressButtonClick::PointerComplete() {
    if (!isPressDown) return;
    // Cleared before the callback, so a callback that leads back here does not raise PointerUp
    // again.
    isPressDown = false;
    if (PointerUp) PointerUp();
}

// Raises PointerUp without asking for a hold and leaves isPressDown as it is, unlike
// PointerComplete.
void PressButtonClick::PointerExit() {
    if (PointerUp) PointerUp();
}

void PressButtonClick::Update() {
    const float now = engine::Time::unscaledTime();
    // The elapsed share of an animation, held within 0 to 1.
    const auto step = [now](float begin, float duration) {
        return std::clamp(TweenFuns::Linear((now - begin) / duration, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
    };
    if (root) {
        const engine::Vector3 grown = engine::Vector3::one * maxScale;
        // Each animation runs while its flag is up, so a later press is not undone by the
        // finished release animation of the one before.
        const auto animate = [&](bool& running, float begin, float duration, const engine::Vector3& goal) {
            if (!running) return;
            if (now <= begin + duration) {
                // The step starts from the current scale, not from the one at the press, so the
                // goal is approached faster than linearly: toward 1.2 from 1.0, frames at shares
                // 0.5 and 0.75 give 1.1 and then 1.175.
                root->SetLocalScale(engine::Vector3::LerpUnclamped(root->localScale(), goal, step(begin, duration)));
                return;
            }
            // The last frame rarely falls on the exact end, so the goal is set outright.
            root->SetLocalScale(goal);
            running = false;
        };
        animate(isDownAnim, DownBegin, dowmDutation, grown);
        animate(isUpAnim, UpBegin, upDuration, engine::Vector3::one);
    }
    if (!isPressDown) return;
    // A button that cannot be used drops the hold, and clicks resume only with a new press.
    if (isActiveAndEnabled() && IsInteractable()) onClick.Invoke();
    else isPressDown = false;
}

}  // namespace Ridgefell
