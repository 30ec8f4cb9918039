/*
 * Scans the asset's outputs in order and returns the match by value, and widens a float speed to
 * the double that the player's `SetRootSpeed` takes.
 */
#include "foundations/extensions/TimelineExtension.h"

#include "platform/engine/Log.h"

engine::TimelineOutput TimelineAssetExtension::GetOutPut(const engine::TimelineAsset& self, const std::string& key) {
    for (const engine::TimelineOutput& output : self.outputs())
        if (output.name == key) return output;
    engine::Log::Error("GetOutPut 找不到key " + key + " 返回空");
    return {};
}

void TimelineExtension::SetSpeed(engine::TimelinePlayer& self, float speed) {
    self.SetRootSpeed(static_cast<double>(speed));
}
