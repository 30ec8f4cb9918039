#pragma once
// Operations on RGBA float colours: copies with a channel replaced, HSV views and copies with
// hue, saturation or value replaced, alpha fading and tinting. Every operation returns a new
// value.

#include "foundations/color/HSVColor.h"
#include "platform/engine/math/Color.h"

class ColorExtension {
public:
    using Color = engine::Color;

    static Color NewR(const Color& color, float r) { return {r, color.g, color.b, color.a}; }
    static Color NewG(const Color& color, float g) { return {color.r, g, color.b, color.a}; }
    static Color NewB(const Color& color, float b) { return {color.r, color.g, b, color.a}; }
    static Color NewA(const Color& color, float a) { return {color.r, color.g, color.b, a}; }

    static HSVColor ToHSV(const Color& color) { return HSVColor(color); }
    // The colour's HSV form with one component replaced as given (no range check), back to
    // RGB; the result's alpha is 1.
    static Color NewH(const Color& color, int h);
    static Color NewS(const Color& color, int s);
    static Color NewV(const Color& color, int v);

    // r, g, b kept; alpha interpolated from from.a to `a` by t clamped to [0, 1].
    static Color Fade(const Color& from, float a, float t);
    // Every channel, alpha included, interpolated by t clamped to [0, 1].
    static Color Tint(const Color& from, const Color& to, float t);
};
