/*
 * Implements the scalar helpers that need more than one expression. Rounding goes through double
 * and one shared conversion to int, and the angle functions reduce a difference with Repeat before
 * using the linear versions. SmoothDamp keeps no state of its own; the caller holds the velocity
 * between calls.
 */
#include "platform/engine/math/Mathf.h"

#include <algorithm>

namespace engine {
namespace {

// 2.5 has the even floor 2 and stays there, while 3.5 has the odd floor 3 and moves up to 4. NaN
// fails every comparison and is returned as NaN.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    double rounded = floor;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) {
        rounded = floor + 1.0;
    }
    // Keeps the sign of values that round to zero (-0.4 gives -0).
    return rounded == 0.0 ? std::copysign(0.0, value) : rounded;
}

// Conversion to int as the engine's runtime does it on its platforms: NaN and values outside
// the int range give the int minimum instead of undefined behaviour.
int ToInt(double whole) {
    // Both limits are exact in double, which float could not offer for the upper one.
    if (std::isnan(whole) || whole < -2147483648.0 || whole > 2147483647.0) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(whole);
}

}  // namespace

float Mathf::Min(std::initializer_list<float> values) {
    // std::min must not be given an empty list.
    return values.size() == 0 ? 0.0f : std::min(values);
}
int Mathf::Min(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::min(values);
}
float Mathf::Max(std::initializer_list<float> values) {
    return values.size() == 0 ? 0.0f : std::max(values);
}
int Mathf::Max(std::initializer_list<int> values) {
    return values.size() == 0 ? 0 : std::max(values);
}

float Mathf::Round(float f) { return static_cast<float>(RoundHalfToEven(f)); }
int Mathf::RoundToInt(float f) { return ToInt(RoundHalfToEven(f)); }
int Mathf::FloorToInt(float f) { return ToInt(std::floor(static_cast<double>(f))); }
int Mathf::CeilToInt(float f) { return ToInt(std::ceil(static_cast<double>(f))); }

// NaN passes through, as both comparisons are false for it.
float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Mathf::Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

float Mathf::LerpAngle(float a, float b, float t) {
    // From 350 to 10 the delta is 20, so t = 0.5 gives 360; the result is not wrapped back.
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Also works with a above b; equal ends would divide by zero.
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself lets repeated steps end exactly on it.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns the target as given, not its equivalent a turn away: from 350 to 10 with a step of
    // 30 gives 10, but a step of 5 gives 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    // From 350 to 10 the raw difference -340 wraps to 20; a wrapped 190 becomes -170.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends; t = 0.25 gives 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // Keeps the division for omega away from zero.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), close for small steps.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Limiting the distance to the target is how maxSpeed takes effect; the target is then moved
    // to match.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the original target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity,
                             float smoothTime, float maxSpeed, float deltaTime) {
    // Moves the target to the nearest equivalent angle: from 350 towards 10 it becomes 370.
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 near 1000. The second term lets
    // two zeros pass the strict comparison.
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

float Mathf::Repeat(float t, float length) {
    // Flooring makes negative values wrap upwards: -30 with length 360 gives 330. The clamp
    // catches results that rounding pushes outside.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    // For t = 5 and length 3, the period of 6 leaves 5, and 3 - |5 - 3| gives 1.
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

}  // namespace engine
