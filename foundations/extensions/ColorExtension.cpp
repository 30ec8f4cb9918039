/*
 * Edits colours by value: hue, saturation and value changes go through an HSVColor and back, while
 * fades and tints interpolate the float channels directly.
 */
#include "foundations/extensions/ColorExtension.h"

using engine::Color;

Color ColorExtension::NewH(const Color& color, int h) {
    HSVColor hsv = ToHSV(color);
    hsv.h = h;
    return hsv.ToRGB();
}

Color ColorExtension::NewS(const Color& color, int s) {
    HSVColor hsv = ToHSV(color);
    hsv.s = s;
    return hsv.ToRGB();
}

Color ColorExtension::NewV(const Color& color, int v) {
    HSVColor hsv = ToHSV(color);
    hsv.v = v;
    return hsv.ToRGB();
}

Color ColorExtension::Fade(const Color& from, float a, float t) {
    // Fading from alpha 1 towards 0 with t = 0.25 gives 0.75.
    return {from.r, from.g, from.b, engine::Mathf::Lerp(from.a, a, t)};
}

Color ColorExtension::Tint(const Color& from, const Color& to, float t) {
    return Color::Lerp(from, to, t);
}
