/*
 * Keeps one table of layer names indexed by layer number and answers lookups in both directions
 * from it. The table is filled with the defaults on first use and changed in place afterwards, so
 * a number looked up earlier can belong to another name after DefineLayer or ResetLayers.
 */
#include "platform/engine/LayerMask.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr int kLayerCount = 32;

bool IsBuiltIn(int layer) { return layer <= 2 || layer == 4 || layer == 5; }

std::array<std::string, kLayerCount> DefaultLayers() {
    std::array<std::string, kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    names[8] = "Targetable Object";
    names[9] = "WorldUI";
    names[10] = "BigFall";
    names[11] = "SmallFall";
    names[12] = "Challenge";
    names[13] = "Panel";
    names[16] = "AdvertButton";
    return names;
}

std::array<std::string, kLayerCount>& Layers() {
    static std::array<std::string, kLayerCount> names = DefaultLayers();
    return names;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers hold empty strings, so without this test an empty name would match layer 3 of
    // the default table.
    if (name.empty()) return -1;
    const auto& names = Layers();
    // The scan goes upwards, so the lowest number wins when two layers share a name.
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (names[static_cast<std::size_t>(layer)] == name) return layer;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Layers()[static_cast<std::size_t>(layer)];
}

int LayerMask::GetMask(std::span<const std::string_view> names) {
    unsigned mask = 0;
    for (const auto name : names) {
        const int layer = NameToLayer(name);
        // "Default" and "UI" give 1 + 32 = 33. The mask is unsigned so that layer 31 can use the
        // top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

void LayerMask::DefineLayer(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount || IsBuiltIn(layer)) {
        Log::Error(fmt::format("Layer {} cannot be defined: it is built in or out of range.", layer));
        return;
    }
    Layers()[static_cast<std::size_t>(layer)] = std::move(name);
}

void LayerMask::ResetLayers() { Layers() = DefaultLayers(); }

}  // namespace engine
