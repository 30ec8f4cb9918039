#pragma once
// On a hint's hand image: a tap on the hand is passed to the first object beneath it, in
// raycast order, that carries a button (the hand itself is skipped). Main thread; lives with
// its scene object.

#include "platform/engine/Component.h"
#include "platform/ui/EventHandlers.h"

class GuideTargetHand : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
