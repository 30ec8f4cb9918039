#pragma once
// The 32 layer names. Built in: "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4,
// "UI" 5. The project's own layers are defined by default at 8 to 13 ("Targetable Object",
// "WorldUI", "BigFall", "SmallFall", "Challenge", "Panel") and 16 ("AdvertButton": the park's
// advert buttons are pressed there); they may be redefined from the game's settings.

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
public:
    // The layer's number, -1 when no layer has that name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed layer or a number outside 0 to 31.
    static std::string LayerToName(int layer);
    // The bits of the named layers; unknown names add nothing.
    static int GetMask(std::span<const std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> list{std::string_view(names)...};
        return GetMask(std::span<const std::string_view>(list));
    }

    // Names a project layer (3, 6, 7 and 8 to 31); an empty name clears it. Built-in layers and
    // numbers out of range are refused with an error.
    static void DefineLayer(int layer, std::string name);
    // The built-in and default project layers only.
    static void ResetLayers();
};

}  // namespace engine
