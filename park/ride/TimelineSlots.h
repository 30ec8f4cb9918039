#pragma once
// The seven binding slots of a ride or race timeline: output 0 (the markers) is skipped and
// output k (1 to 7) takes slot k - 1; a control output points the source reference of each of
// its clips at the slot's object, any other output is bound to it. Outputs after the eighth are
// left alone. Main thread only.

#include <array>

#include "platform/engine/Handle.h"
#include "platform/engine/Object.h"
#include "platform/timeline/TimelinePlayer.h"

namespace Ridgefell {

using TimelineSlotObjects = std::array<engine::Handle<engine::Object>, 7>;

// Applies the slots to the player's current asset; nothing without an asset.
void BindTimelineSlots(engine::TimelinePlayer& player, const TimelineSlotObjects& slots);

}  // namespace Ridgefell
