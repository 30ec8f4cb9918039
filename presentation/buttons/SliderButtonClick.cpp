/*
 * Animates a slider's handle from two clocks, one started by a press and one by UpValue, each
 * start cancelling the other. Releasing the pointer starts neither: it reports through
 * `completeAction`, and the handle stays grown until UpValue is called. Update advances the
 * running clock and leaves the frame to the base slider when no glide is in progress.
 */
#include "presentation/buttons/SliderButtonClick.h"

#include <algorithm>

#include "foundations/easing/TweenFuns.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {
namespace {

float Progress(float now, float begin, float duration) {
    return std::clamp(TweenFuns::Linear((now - begin) / duration, 0.0f, 1.0f, 1.0f), 0.0f, 1.0f);
}

}  // namespace

void SliderButtonClick::OnPointerDown(engine::PointerEventData& eventData) {
    isUpAnim = false;
    isDownAnim = true;
    DownBegin = engine::Time::unscaledTime();
    Slider::OnPointerDown(eventData);
}

void SliderButtonClick::OnPointerUp(engine::PointerEventData& eventData) {
    Slider::OnPointerUp(eventData);
    if (completeAction) completeAction();
}

void SliderButtonClick::UpValue(int value) {
    isUpAnim = true;
    isDownAnim = false;
    curValue = static_cast<float>(value);
    UpBegin = engine::Time::unscaledTime();
    if (handleRect) {
        // Read once here, so that the later frames interpolate from a fixed start.
        anchorMinX = handleRect->anchorMin().x;
        anchorMaxX = handleRect->anchorMax().x;
    }
    // The track runs backwards: value 1 of a maximum of 4 gives 0.75, and value 0 gives 1. A
    // maximum of 0 also gives 1 instead of dividing by zero.
    curAnchorMinX = curAnchorMaxX = maxValue() == 0.0f ? 1.0f : 1.0f - curValue / maxValue();
}

void SliderButtonClick::Update() {
    const float now = engine::Time::unscaledTime();
    if (handleRect && isDownAnim) {
        auto& handle = handleRect->transform();
        const engine::Vector3 grown = engine::Vector3::one * maxScale;
        if (now <= DownBegin + dowmDutation) {
            // Interpolates from the current scale, not a stored one, so repeated steps close in
            // faster than linearly.
            handle.SetLocalScale(engine::Vector3::LerpUnclamped(handle.localScale(), grown, Progress(now, DownBegin, dowmDutation)));
        } else {
            handle.SetLocalScale(grown);
            isDownAnim = false;
        }
    }
    if (!isUpAnim) {
        Slider::Update();
        return;
    }
    if (now <= UpBegin + upDuration) {
        // Without a handle the wait still runs, and the value is set at its end.
        if (!handleRect) return;
        const float t = Progress(now, UpBegin, upDuration);
        handleRect->SetAnchorMin({anchorMinX + (curAnchorMinX - anchorMinX) * t, handleRect->anchorMin().y});
        handleRect->SetAnchorMax({anchorMaxX + (curAnchorMaxX - anchorMaxX) * t, handleRect->anchorMax().y});
        auto& handle = handleRect->transform();
        handle.SetLocalScale(engine::Vector3::LerpUnclamped(handle.localScale(), engine::Vector3::one * minScale, t));
        return;
    }
    SetValue(curValue);
    isUpAnim = false;
}

}  // namespace Ridgefell
