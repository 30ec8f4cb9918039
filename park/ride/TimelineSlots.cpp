/*
 * Hands scene objects to a timeline purely by position, so slot order must follow the asset's
 * output order.
 */
#include "park/ride/TimelineSlots.h"

namespace Ridgefell {

void BindTimelineSlots(engine::TimelinePlayer& player, const TimelineSlotObjects& slots) {
    const auto& asset = player.playableAsset();
    if (!asset) return;
    const auto& outputs = asset->outputs();
    // Four outputs use slots 0 to 2; writing slot + 1 avoids unsigned wrap-around when there are
    // no outputs.
    for (std::size_t slot = 0; slot < slots.size() && slot + 1 < outputs.size(); ++slot) {
        const auto& output = outputs[slot + 1];
        if (output.kind == engine::TimelineOutputKind::Control)
            for (const auto& clip : output.clips) player.SetReferenceValue(clip.source, slots[slot]);
        else
            player.SetGenericBinding(static_cast<int>(slot + 1), slots[slot]);
    }
}

}  // namespace Ridgefell
