#pragma once
// A slider whose handle grows to `maxScale` while pressed and glides to a value set by the
// scripts: UpValue(value) moves the handle's horizontal anchors to 1 - value / maxValue and its
// scale to `minScale` within `upDuration` (unscaled), then sets the slider's value; the slider's
// own per-frame placement is held off meanwhile. Release raises `completeAction`. Main thread;
// lives with its scene object.

#include <functional>

#include "platform/ui/Slider.h"

namespace Ridgefell {

class SliderButtonClick : public engine::Slider {
public:
    std::function<void()> completeAction;
    float upDuration = 0.05f;
    float dowmDutation = 0.05f;
    float UpBegin = 1000000.0f;
    float DownBegin = 1000000.0f;
    float anchorMinX = 0.0f;
    float anchorMaxX = 0.0f;
    float curAnchorMinX = 0.0f;
    float curAnchorMaxX = 0.0f;
    float curValue = 0.0f;
    bool isUpAnim = false;
    bool isDownAnim = false;
    float minScale = 1.0f;
    float maxScale = 1.089f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void UpValue(int value);

protected:
    void Update() override;
};

}  // namespace Ridgefell
