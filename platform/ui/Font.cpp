/*
 * Builds fonts from asset documents and answers how far one UTF-16 code unit advances, from a
 * per-unit table with a single fallback value.
 */
#include "platform/ui/Font.h"

#include <utf8.h>

#include "platform/engine/Log.h"

namespace engine {

Font::Font(std::string name, float advance, std::unordered_map<char16_t, float> advances)
    : name_(std::move(name)), advance_(advance), advances_(std::move(advances)) {}

std::shared_ptr<const Font> Font::Default() {
    // Created on the first call and shared by later ones; the language makes this initialisation
    // safe across threads.
    static const auto font = std::make_shared<const Font>("Default");
    return font;
}

std::shared_ptr<const Font> Font::FromAsset(const framework::AssetDocument& asset) {
    const auto& fields = asset.fields;
    float advance = 0.5f;
    if (const auto found = fields.find("advance"); found != fields.end() && found->is_number())
        advance = found->get<float>();
    std::unordered_map<char16_t, float> advances;
    if (const auto table = fields.find("advances"); table != fields.end() && table->is_object()) {
        for (const auto& [key, value] : table->items()) {
            // Malformed bytes are replaced first, because utf8to16 throws on them. An empty key
            // gives no unit and a character beyond U+FFFF gives two, so both are skipped below.
            const auto units = utf8::utf8to16(utf8::replace_invalid(key));
            if (units.size() != 1 || !value.is_number()) {
                Log::Warning("Font " + asset.path + ": advance entry \"" + key + "\" is skipped.");
                continue;
            }
            advances[units.front()] = value.get<float>();
        }
    }
    return std::make_shared<const Font>(asset.path, advance, std::move(advances));
}

float Font::Advance(char16_t unit) const {
    const auto found = advances_.find(unit);
    return found == advances_.end() ? advance_ : found->second;
}

}  // namespace engine
