/*
 * Defines the float colour as a plain value type, with its named constants and channel-wise
 * arithmetic usable in constant expressions. No operation here clamps a channel, so sums and
 * products may leave [0, 1]; conversion to Color32 is where they are brought back into range.
 */
#pragma once
// RGBA colour with float channels, normally in [0, 1].

#include "platform/engine/math/Vector4.h"

namespace engine {

// Only declared, because Color32.h itself includes this header.
struct Color32;

struct Color {
    // A default colour is black with alpha 0, equal to clear and not to black.
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a) : r(r), g(g), b(b), a(a) {}
    // Opaque.
    constexpr Color(float r, float g, float b) : r(r), g(g), b(b), a(1.0f) {}
    // Channels divided by 255.
    Color(const Color32& c);
    // Explicit both ways, so a vector is not taken for a colour by accident.
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr explicit operator Vector4() const { return {r, g, b, a}; }

    // Declared here and defined below the struct, since Color is still incomplete inside its own
    // body.
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color white;
    static const Color black;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // Channels by index 0-3 (r, g, b, a); another index throws std::out_of_range.
    float& operator[](int index);
    float operator[](int index) const;

    // Perceived brightness (0.299 r + 0.587 g + 0.114 b).
    constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    // The largest of r, g and b.
    float maxColorComponent() const { return Mathf::Max({r, g, b}); }
    // Exact channel equality (NaN equals NaN), unlike the tolerant ==.
    bool Equals(const Color& other) const;

    // t is clamped to [0, 1].
    static Color Lerp(const Color& from, const Color& to, float t);
    // With t outside [0, 1] this extrapolates: from 0.2 to 0.6 at t = 1.5 gives 0.8.
    static constexpr Color LerpUnclamped(const Color& from, const Color& to, float t) {
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t,
                from.b + (to.b - from.b) * t, from.a + (to.a - from.a) * t};
    }
};

inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
// Not the pure mix of red and green: green is about 0.92 and blue slightly above zero.
inline constexpr Color Color::yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};

// The operators treat alpha like the other channels, so adding two opaque colours gives alpha 2.
constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
// Scales alpha too; halving an opaque colour also makes it half transparent.
constexpr Color operator*(const Color& c, float d) { return {c.r * d, c.g * d, c.b * d, c.a * d}; }
constexpr Color operator*(float d, const Color& c) { return c * d; }
// There is no check for a zero divisor.
constexpr Color operator/(const Color& c, float d) { return {c.r / d, c.g / d, c.b / d, c.a / d}; }
// Equal as four-component vectors (within 1e-5).
constexpr bool operator==(const Color& x, const Color& y) {
    return static_cast<Vector4>(x) == static_cast<Vector4>(y);
}
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

}  // namespace engine
