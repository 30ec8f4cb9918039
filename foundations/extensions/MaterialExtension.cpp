/*
 * Maps a rendering mode to one row of a constant table and writes that row into the material.
 * Every setting in the row is written on each switch, keywords that are off included, so nothing
 * these settings control lingers from the previous mode.
 */
#include "foundations/extensions/MaterialExtension.h"

#include <array>

namespace {

// The engine's blend factors.
constexpr int kZero = 0;
constexpr int kOne = 1;
constexpr int kSrcAlpha = 5;
constexpr int kOneMinusSrcAlpha = 10;

struct ModeSettings {
    const char* renderType;
    int srcBlend, dstBlend, zWrite;
    bool alphaTest, alphaBlend, alphaPremultiply;
    int renderQueue;
};

// The enum value is the index, so the rows must stay in the order of RenderingMode. The third row
// weights the source by its alpha, so alpha 0.25 keeps 0.75 of what is behind; the fourth adds the
// source at full weight, which suits colours already multiplied by alpha.
constexpr std::array<ModeSettings, 4> kModes{{
    {"", kOne, kZero, 1, false, false, false, engine::Material::kShaderQueue},
    {"TransparentCutout", kOne, kZero, 1, true, false, false, 2450},
    {"Transparent", kSrcAlpha, kOneMinusSrcAlpha, 0, false, true, false, 3000},
    {"Transparent", kOne, kOneMinusSrcAlpha, 0, false, false, true, 3000},
}};

void SetKeyword(engine::Material& material, const char* keyword, bool on) {
    if (on) material.EnableKeyword(keyword);
    else material.DisableKeyword(keyword);
}

}  // namespace

void MaterialExtension::SetRenderingMode(engine::Material& material, RenderingMode mode) {
    const auto index = static_cast<std::size_t>(mode);
    // The cast to an unsigned type turns a negative mode into a huge index, so this one comparison
    // rejects values on both sides of the table.
    if (index >= kModes.size()) return;
    const ModeSettings& settings = kModes[index];
    material.SetOverrideTag("RenderType", settings.renderType);
    material.SetInt("_SrcBlend", settings.srcBlend);
    material.SetInt("_DstBlend", settings.dstBlend);
    material.SetInt("_ZWrite", settings.zWrite);
    SetKeyword(material, "_ALPHATEST_ON", settings.alphaTest);
    SetKeyword(material, "_ALPHABLEND_ON", settings.alphaBlend);
    SetKeyword(material, "_ALPHAPREMULTIPLY_ON", settings.alphaPremultiply);
    material.SetRenderQueue(settings.renderQueue);
}
