#pragma once
// A font as the headless text layout measures it: a stand-in for real glyph metrics in which
// every UTF-16 code unit advances a fixed fraction of the font size, unless the font's table
// gives that code unit its own fraction. Immutable once made; shared by the texts that use it,
// readable from any thread.
//
// Font asset: {"$type": "Font", "advance": 0.5, "advances": {"W": 0.8, "i": 0.25}}; members
// that are missing or of the wrong kind keep the built-in values (advance 0.5, no table), and
// table keys must be one UTF-16 code unit (others are skipped with a warning).

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/framework/scenefile/AssetFiles.h"

namespace engine {

class Font {
public:
    explicit Font(std::string name, float advance = 0.5f, std::unordered_map<char16_t, float> advances = {});

    // The font texts get when none is set: fixed advance 0.5.
    static std::shared_ptr<const Font> Default();
    static std::shared_ptr<const Font> FromAsset(const framework::AssetDocument& asset);

    const std::string& name() const { return name_; }
    // The advance of one code unit, as a fraction of the font size.
    float Advance(char16_t unit) const;

private:
    std::string name_;
    float advance_;
    std::unordered_map<char16_t, float> advances_;
};

}  // namespace engine
