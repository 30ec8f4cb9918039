/*
 * Computes easing curves as plain functions of elapsed time, with b as the start value, c as the
 * total change and d as the duration. Each curve first limits the time through GetTime, then
 * usually scales it to 0..1, or to 0..2 for the in-out forms, whose halves meet at b + c/2. No
 * state is kept between calls. The curves divide by d, so callers must pass a non-zero duration.
 */
#include "foundations/easing/TweenFuns.h"

#include <cmath>

namespace Ridgefell {
namespace {

constexpr float Pi = 3.14159265f;
constexpr float HalfPi = 1.57079633f;
constexpr float TwoPi = 2 * Pi;
constexpr float DefaultOvershoot = 1.70158f;

float Pow2(float exponent) { return std::pow(2.0f, exponent); }

// The elastic curve's amplitude and phase shift for a period.
struct ElasticShape {
    float amplitude;
    float shift;
};

// The shift is chosen so that amplitude * sin(shift * TwoPi / p) equals c, which makes the elastic
// curves meet their begin and end values. With p / 4 the sine is 1 and the amplitude is c itself.
// An amplitude below |c| would put c / a outside the range of asin and give NaN, so it takes the
// first case.
ElasticShape ShapeOf(float a, float c, float p) {
    if (a == 0 || a < std::fabs(c)) return {c, p / 4};
    return {a, p / TwoPi * std::asin(c / a)};
}

}  // namespace

// A NaN time fails the comparison and therefore gives nDuration.
float TweenFuns::GetTime(float time, float nDuration) { return time <= nDuration ? time : nDuration; }

float TweenFuns::Linear(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    return c * t / d + b;
}

float TweenFuns::Quad::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    return c * t * t + b;
}
float TweenFuns::Quad::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    // Halfway, t = 0.5 gives 0.5 * 1.5 = 0.75 of the change.
    return -c * t * (t - 2) + b;
}
float TweenFuns::Quad::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return c / 2 * t * t + b;
    // The second half is rebased to 0..1 here, whereas the higher powers subtract 2 and use -1..0.
    // At t = 0 the formula gives c / 2, and at t = 1 it gives c.
    t -= 1;
    return -c / 2 * (t * (t - 2) - 1) + b;
}

float TweenFuns::Cubic::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    return c * t * t * t + b;
}
float TweenFuns::Cubic::easeOut(float time, float b, float c, float d) {
    // Subtracting 1 makes t run from -1 to 0, so the cube plus 1 rises from 0 to 1.
    const float t = GetTime(time, d) / d - 1;
    return c * (t * t * t + 1) + b;
}
float TweenFuns::Cubic::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t + 2) + b;
}

float TweenFuns::Quart::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    return c * t * t * t * t + b;
}
float TweenFuns::Quart::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d - 1;
    // An even power is positive for negative t, so the sign of c is flipped here, unlike in Cubic
    // and Quint: t = -1 gives 0 and t = 0 gives c.
    return -c * (t * t * t * t - 1) + b;
}
float TweenFuns::Quart::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t * t + b;
    t -= 2;
    return -c / 2 * (t * t * t * t - 2) + b;
}

float TweenFuns::Quint::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    return c * t * t * t * t * t + b;
}
float TweenFuns::Quint::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d - 1;
    return c * (t * t * t * t * t + 1) + b;
}
float TweenFuns::Quint::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return c / 2 * t * t * t * t * t + b;
    t -= 2;
    return c / 2 * (t * t * t * t * t + 2) + b;
}

float TweenFuns::Sine::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    return -c * std::cos(t / d * HalfPi) + c + b;
}
float TweenFuns::Sine::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    return c * std::sin(t / d * HalfPi) + b;
}
float TweenFuns::Sine::easeInOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    // The cosine falls from 1 to -1 over the duration, so the bracket runs from 0 to -2 and the
    // result from b to b + c.
    return -c / 2 * (std::cos(Pi * t / d) - 1) + b;
}

float TweenFuns::Expo::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    // The power is 1/1024 at t = 0, not 0, so without this case the curve would start at b +
    // c/1024.
    return t == 0 ? b : c * Pow2(10 * (t / d - 1)) + b;
}
float TweenFuns::Expo::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    // The comparison with d is reliable because GetTime returns d itself for later times. The
    // formula alone would stop c/1024 short of the end.
    return t == d ? b + c : c * (-Pow2(-10 * t / d) + 1) + b;
}
float TweenFuns::Expo::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d);
    if (t == 0) return b;
    if (t == d) return b + c;
    t /= d / 2;
    if (t < 1) return c / 2 * Pow2(10 * (t - 1)) + b;
    return c / 2 * (-Pow2(-10 * (t - 1)) + 2) + b;
}

float TweenFuns::Circ::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d;
    // GetTime keeps t at 1 or below, so for times from 0 on the root never gets a negative
    // argument.
    return -c * (std::sqrt(1 - t * t) - 1) + b;
}
float TweenFuns::Circ::easeOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d) / d - 1;
    return c * std::sqrt(1 - t * t) + b;
}
float TweenFuns::Circ::easeInOut(float time, float b, float c, float d) {
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return -c / 2 * (std::sqrt(1 - t * t) - 1) + b;
    t -= 2;
    return c / 2 * (std::sqrt(1 - t * t) + 1) + b;
}

float TweenFuns::Elastic::easeIn(float time, float b, float c, float d, float a, float p) {
    float t = GetTime(time, d);
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    // The default period depends on d, so it is filled in here; it must be set before ShapeOf,
    // which derives the shift from it.
    if (p == 0) p = d * 0.3f;
    const ElasticShape shape = ShapeOf(a, c, p);
    t -= 1;
    // With t now in -1..0, the power grows from 1/1024 to 1, so the swings widen towards the end.
    // At t = 0 the sine term is -c, and the leading minus gives b + c.
    return -(shape.amplitude * Pow2(10 * t) * std::sin((t * d - shape.shift) * TwoPi / p)) + b;
}
float TweenFuns::Elastic::easeOut(float time, float b, float c, float d, float a, float p) {
    float t = GetTime(time, d);
    if (t == 0) return b;
    t /= d;
    if (t == 1) return b + c;
    if (p == 0) p = d * 0.3f;
    const ElasticShape shape = ShapeOf(a, c, p);
    return shape.amplitude * Pow2(-10 * t) * std::sin((t * d - shape.shift) * TwoPi / p) + c + b;
}
float TweenFuns::Elastic::easeInOut(float time, float b, float c, float d, float a, float p) {
    float t = GetTime(time, d);
    if (t == 0) return b;
    t /= d / 2;
    // Time was divided by half the duration, so the end is 2 here, not 1.
    if (t == 2) return b + c;
    if (p == 0) p = d * (0.3f * 1.5f);
    const ElasticShape shape = ShapeOf(a, c, p);
    t -= 1;
    const float wave = std::sin((t * d - shape.shift) * TwoPi / p);
    // The halves join at t = 0, where amplitude * wave is -c: the first gives c / 2, the second -c
    // / 2 + c.
    if (t < 0) return -0.5f * (shape.amplitude * Pow2(10 * t) * wave) + b;
    return shape.amplitude * Pow2(-10 * t) * wave * 0.5f + c + b;
}

float TweenFuns::Back::easeIn(float time, float b, float c, float d, float s) {
    if (s == 0) s = DefaultOvershoot;
    const float t = GetTime(time, d) / d;
    // The bracket is negative while t < s / (s + 1), about 0.63 for the default, so the value
    // first moves away from the target. At t = 0.5 it is about -0.088 of the change.
    return c * t * t * ((s + 1) * t - s) + b;
}
float TweenFuns::Back::easeOut(float time, float b, float c, float d, float s) {
    if (s == 0) s = DefaultOvershoot;
    const float t = GetTime(time, d) / d - 1;
    return c * (t * t * ((s + 1) * t + s) + 1) + b;
}
float TweenFuns::Back::easeInOut(float time, float b, float c, float d, float s) {
    if (s == 0) s = DefaultOvershoot;
    // Scaling follows the test for 0, so the default is widened too: 1.70158 becomes about 2.595.
    s *= 1.525f;
    float t = GetTime(time, d) / (d / 2);
    if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
    t -= 2;
    return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
}

float TweenFuns::Bounce::easeOut(float time, float b, float c, float d) {
    float u = GetTime(time, d) / d;
    // Four parabolas of equal steepness meet at c. As 7.5625 is 2.75 squared, the first reaches c
    // exactly at u = 1 / 2.75. The next has its lowest point, 0.75, at 1.5 / 2.75; half a step to
    // either side adds 0.25 and returns to 1. The later arcs dip to 0.9375 and 0.984375 in the
    // same way.
    if (u < 1 / 2.75f) return c * (7.5625f * u * u) + b;
    if (u < 2 / 2.75f) {
        u -= 1.5f / 2.75f;
        return c * (7.5625f * u * u + 0.75f) + b;
    }
    if (static_cast<double>(u) < 2.5 / 2.75) {
        u -= 2.25f / 2.75f;
        return c * (7.5625f * u * u + 0.9375f) + b;
    }
    u -= 2.625f / 2.75f;
    return c * (7.5625f * u * u + 0.984375f) + b;
}
float TweenFuns::Bounce::easeIn(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    // Plays easeOut backwards and upside down. The begin value is passed as 0 and b added last, so
    // that it is not mirrored too: at t = 0 easeOut gives c and the result is b.
    return c - easeOut(d - t, 0, c, d) + b;
}
float TweenFuns::Bounce::easeInOut(float time, float b, float c, float d) {
    const float t = GetTime(time, d);
    // Each half runs a full curve at double speed and half height; the second starts from c / 2,
    // where the first ends.
    if (t < d / 2) return easeIn(t * 2, 0, c, d) * 0.5f + b;
    return easeOut(t * 2 - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

}  // namespace Ridgefell
