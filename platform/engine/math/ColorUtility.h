#pragma once
// Colours written in HTML notation: "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hexadecimal
// digits of either case; alpha 1 when left out). Pure functions; any thread.

#include <string_view>

#include "platform/engine/math/Color.h"

namespace engine {

class ColorUtility {
public:
    ColorUtility() = delete;
    // True and the colour for a text of one of those forms; false, `color` unchanged, otherwise.
    static bool TryParseHtmlString(std::string_view text, Color& color);
};

}  // namespace engine
