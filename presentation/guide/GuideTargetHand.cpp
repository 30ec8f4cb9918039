/*
 * Passes a tap on the hand to a button beneath it, by raycasting again with the same event and
 * clicking the first other hit that has a Button.
 */
#include "presentation/guide/GuideTargetHand.h"

#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

void GuideTargetHand::OnPointerClick(engine::PointerEventData& eventData) {
    const auto events = engine::EventSystem::current();
    if (!events) return;
    std::vector<engine::RaycastResult> results;
    events->RaycastAll(eventData, results);
    const auto* hand = eventData.pointerCurrentRaycast.gameObject.get();
    for (const auto& result : results) {
        // Skips the object the tap landed on, so the click is not sent back to the hand.
        if (!result.gameObject || result.gameObject.get() == hand) continue;
        // The Button must be on the hit object itself; a hit on a button's label is passed over in
        // favour of later results.
        if (!result.gameObject->GetComponent<engine::Button>()) continue;
        engine::ExecuteEvents::Execute<engine::IPointerClickHandler>(result.gameObject, eventData,
                                                                    engine::ExecuteEvents::pointerClickHandler);
        return;
    }
}
