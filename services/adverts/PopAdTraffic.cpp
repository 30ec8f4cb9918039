/*
 * Binds scene objects to a timeline's outputs and releases each one when its ride ends. SetBinding
 * records the output of each value in bindingKeys, and RideEnd looks it up there.
 */
#include "services/adverts/PopAdTraffic.h"

#include "platform/engine/Transform.h"

namespace Ridgefell {

void PopAdTraffic::SetBinding(engine::Handle<engine::TimelinePlayer> playable,
                              const std::vector<engine::Handle<engine::SceneObject>>& values) {
    director = std::move(playable);
    // Cleared before the early return, so after a call without a usable timeline RideEnd does
    // nothing.
    bindingKeys.clear();
    if (!director || !director->playableAsset()) return;
    const int valueCount = static_cast<int>(values.size());
    const int outputCount = static_cast<int>(director->playableAsset()->outputs().size());
    int key = -1;
    for (int output = 0; output < outputCount; ++output) {
        if (key >= 0 && key < valueCount) {
            director->SetGenericBinding(output, values[static_cast<std::size_t>(key)]);
            bindingKeys[key] = output;
        }
        // `key` trails `output` by one until this step. With 2 values, 5 outputs and 4 slots,
        // output 1 takes value 0, output 2 takes value 1 and hides in slot 2, output 3 hides in
        // slot 3, and output 4 finds no slot 4 and ends the loop.
        ++key;
        if (key < valueCount) continue;
        if (key >= transform().childCount()) break;
        engine::Transform* slot = transform().GetChild(key);
        if (slot->childCount() > 0) slot->GetChild(0)->sceneObject().SetActive(false);
    }
}

void PopAdTraffic::RideEnd(int index) {
    const auto bound = bindingKeys.find(index);
    if (bound == bindingKeys.end()) return;
    // The map entry stays, so a repeated call for the index runs the action again.
    if (director) director->SetGenericBinding(bound->second, {});
    if (RideEndAction) RideEndAction(index);
}

}  // namespace Ridgefell
