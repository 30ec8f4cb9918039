/*
 * Holds a colour as three integers and converts it to and from an RGB colour. Setting from RGB
 * works out fractions and scales them by maxH, maxS and maxV with rounding, so a round trip can
 * shift a colour slightly; ToRGB starts from the fractions again. The Loop and Pingpong methods
 * step one component through two shared helpers, with bounds given by the caller. Bounds that a
 * helper cannot use are logged and leave the component as it was.
 */
#include "foundations/color/HSVColor.h"

#include <cmath>
#include <cstdint>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/math/Mathf.h"

namespace {

// Sums wrap around the 32-bit range, as the game's integer arithmetic does.
int WrappingAdd(int a, std::int64_t b) { return static_cast<int>(static_cast<std::int64_t>(a) + b); }

int Looped(int value, int delta, int min, int max, const char* operation) {
    if (max <= min) {
        engine::Log::Error(fmt::format("HSVColor.{}: max {} is not above min {}", operation, max, min));
        return value;
    }
    // Taken in 64 bits, since the distance between two ints can exceed the int range.
    const std::int64_t period = static_cast<std::int64_t>(max) - min;
    // The sum wraps at 32 bits first and is looped afterwards, so an overflowing step starts from
    // the wrapped value.
    std::int64_t stepped = WrappingAdd(value, delta);
    // Whole periods at once; the same result as subtracting (or adding) one at a time.
    if (stepped > max) stepped -= (stepped - max + period - 1) / period * period;
    // The division rounds up to the fewest periods that bring the value back. With bounds 0 and
    // 360, 370 becomes 10 and -10 becomes 350, while 360 and 0 both stay as they are.
    if (stepped < min) stepped += (min - stepped + period - 1) / period * period;
    return static_cast<int>(stepped);
}

int PingPonged(int value, int delta, int min, int max, const char* operation) {
    if (max == min) {
        engine::Log::Error(fmt::format("HSVColor.{}: max and min are both {}", operation, max));
        return value;
    }
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    // The bounds count only through their difference, and the parity of the whole ranges in delta
    // picks the direction. With a range of 100, delta 30 adds 30, and delta 130 (one whole range,
    // remainder 30) subtracts 30.
    const std::int64_t whole = delta / range;
    const std::int64_t remainder = delta - whole * range;
    const std::int64_t step = remainder < 0 ? -remainder : remainder;
    return WrappingAdd(value, whole % 2 != 0 ? -step : step);
}

}  // namespace

void HSVColor::Set(int hue, int saturation, int value) {
    h = hue;
    s = saturation;
    v = value;
}

void HSVColor::Set(const engine::Color& color) {
    const float largest = engine::Mathf::Max({color.r, color.g, color.b});
    const float smallest = engine::Mathf::Min({color.r, color.g, color.b});
    const float spread = largest - smallest;
    float hue = 0;
    float saturation = 0;
    // Black and greys skip this, which avoids dividing by zero and leaves hue and saturation at 0.
    if (largest != 0 && spread != 0) {
        saturation = spread / largest;
        if (color.b > color.g && color.b > color.r) hue = (4 + (color.r - color.g) / spread) / 6;
        else if (color.g > color.r) hue = (2 + (color.b - color.r) / spread) / 6;
        else hue = (color.g - color.b) / spread / 6;
        // Only the red case can be negative, when blue exceeds green: (1, 0, 0.5) gives -0.5 / 6,
        // about -0.083, which becomes 0.917.
        if (hue < 0) hue += 1;
    }
    SetH(hue);
    SetS(saturation);
    SetV(largest);
}

void HSVColor::SetH(float fraction) { h = engine::Mathf::RoundToInt(fraction * maxH); }
void HSVColor::SetS(float fraction) { s = engine::Mathf::RoundToInt(fraction * maxS); }
void HSVColor::SetV(float fraction) { v = engine::Mathf::RoundToInt(fraction * maxV); }

engine::Color HSVColor::ToRGB() const {
    const float hue = H(), saturation = S(), value = V();
    if (saturation == 0) return {value, value, value, 1};
    if (value == 0) return {0, 0, 0, 1};
    // The whole part picks one of six hue sections and the rest is the position within it. Hue
    // 1/12 at full saturation and value gives 0.5, so p = 0, q = t = 0.5 and the result is (1,
    // 0.5, 0).
    const float sextant = hue * 6;
    const float whole = std::floor(sextant);
    const float part = sextant - whole;
    const float p = value * (1 - saturation);
    const float q = value * (1 - saturation * part);
    const float t = value * (1 - saturation * (1 - part));
    // Hue 1 is hue 0 again, and -1 the last sextant; anything further out is black.
    const int n = whole >= -1 && whole <= 6 ? static_cast<int>(whole) : 7;
    switch (n) {
        case 0:
        case 6: return {value, t, p, 1};
        case 1: return {q, value, p, 1};
        case 2: return {p, value, t, 1};
        case 3: return {p, q, value, 1};
        case 4: return {t, p, value, 1};
        case 5:
        case -1: return {value, p, q, 1};
        default: return {0, 0, 0, 1};
    }
}

std::string HSVColor::ToString() const { return fmt::format("({}, {}, {})", h, s, v); }

void HSVColor::LoopH(int delta, int min, int max) { h = Looped(h, delta, min, max, "LoopH"); }
void HSVColor::LoopS(int delta, int min, int max) { s = Looped(s, delta, min, max, "LoopS"); }
void HSVColor::LoopV(int delta, int min, int max) { v = Looped(v, delta, min, max, "LoopV"); }
void HSVColor::PingpongH(int delta, int min, int max) { h = PingPonged(h, delta, min, max, "PingpongH"); }
void HSVColor::PingpongS(int delta, int min, int max) { s = PingPonged(s, delta, min, max, "PingpongS"); }
void HSVColor::PingpongV(int delta, int min, int max) { v = PingPonged(v, delta, min, max, "PingpongV"); }
