#pragma once
// A colour as integer hue (0-359, where 0 and 359 are the same hue), saturation (0-255) and
// value (0-255), without alpha. Nothing clamps the components; every operation stores what it
// computes.

#include <string>

#include "platform/engine/math/Color.h"

class HSVColor {
public:
    static constexpr int minH = 0;
    static constexpr int maxH = 359;
    static constexpr int minS = 0;
    static constexpr int maxS = 255;
    static constexpr int minV = 0;
    static constexpr int maxV = 255;

    int h = 0;
    int s = 0;
    int v = 0;

    HSVColor() = default;
    HSVColor(int h, int s, int v) : h(h), s(s), v(v) {}
    explicit HSVColor(const engine::Color& color) { Set(color); }
    HSVColor(const HSVColor& color) = default;
    HSVColor& operator=(const HSVColor& color) = default;
    virtual ~HSVColor() = default;

    void Set(int hue, int saturation, int value);
    void Set(const HSVColor& color) { Set(color.h, color.s, color.v); }
    // Red, green and blue through the standard RGB-to-HSV conversion; alpha is ignored.
    void Set(const engine::Color& color);

    // Fractions h / 359, s / 255, v / 255. Setting rounds fraction x 359 (or x 255) half to
    // even, unclamped.
    float H() const { return static_cast<float>(h) / maxH; }
    float S() const { return static_cast<float>(s) / maxS; }
    float V() const { return static_cast<float>(v) / maxV; }
    void SetH(float fraction);
    void SetS(float fraction);
    void SetV(float fraction);

    engine::Color rgb() const { return ToRGB(); }
    void SetRgb(const engine::Color& color) { Set(color); }
    // The standard HSV-to-RGB conversion with alpha 1; channels are not clamped.
    engine::Color ToRGB() const;

    // "(h, s, v)".
    virtual std::string ToString() const;

    // Wrap stepping: adds delta, then wraps into [min, max] with the period max - min (so max
    // and min are the same point). Bounds with max <= min are logged and change nothing.
    void LoopH(int delta, int min = minH, int max = maxH);
    void LoopS(int delta, int min = minS, int max = maxS);
    void LoopV(int delta, int min = minV, int max = maxV);
    // Ping-pong stepping: moves by the remainder of delta over the range max - min, backwards
    // when delta spans an odd number of whole ranges. Bounds with max == min are logged and
    // change nothing.
    void PingpongH(int delta, int min = minH, int max = maxH);
    void PingpongS(int delta, int min = minS, int max = maxS);
    void PingpongV(int delta, int min = minV, int max = maxV);
};
