/*
 * Checks the easing curves, which take time, begin, change and duration and return the eased
 * value. AllCurves brings every tested curve to one signature, so two tests can loop over the
 * table for the end points and the halfway values. The remaining tests call TweenFuns directly for
 * the time limit, the optional arguments and the shape of the bounce.
 */
#include <gtest/gtest.h>

#include <functional>

#include "foundations/easing/TweenFuns.h"

using Ridgefell::TweenFuns;

namespace {

using Ease = std::function<float(float, float, float, float)>;

struct Curve {
    const char* name;
    Ease ease;
    // True for the curves that must hit begin and end without rounding error; the others are
    // compared with a small tolerance.
    bool exactEnds;
    float atHalf;  // with b = 0, c = 1, d = 1
};

std::vector<Curve> AllCurves() {
    using T = TweenFuns;
    // The elastic functions take two more arguments and the back functions one more. Passing zero
    // selects their defaults, which ZeroExtrasMeanTheDefaults checks separately.
    const auto elastic = [](auto fn) {
        // fn is captured by value because the returned lambda outlives the call that received it.
        return [fn](float t, float b, float c, float d) { return fn(t, b, c, d, 0, 0); };
    };
    const auto back = [](auto fn) {
        return [fn](float t, float b, float c, float d) { return fn(t, b, c, d, 0); };
    };
    // The halfway values follow from the curves: Quart.easeIn gives 0.5 to the fourth power,
    // 0.0625, and its easeOut the rest up to 1, 0.9375. Back.easeIn comes to about -0.088, below
    // the start, because that curve first moves backwards.
    return {
        {"Linear", T::Linear, false, 0.5f},
        {"Quad.easeIn", T::Quad::easeIn, false, 0.25f},
        {"Quad.easeOut", T::Quad::easeOut, false, 0.75f},
        {"Quad.easeInOut", T::Quad::easeInOut, false, 0.5f},
        {"Cubic.easeIn", T::Cubic::easeIn, false, 0.125f},
        {"Cubic.easeOut", T::Cubic::easeOut, false, 0.875f},
        {"Cubic.easeInOut", T::Cubic::easeInOut, false, 0.5f},
        {"Quart.easeIn", T::Quart::easeIn, false, 0.0625f},
        {"Quart.easeOut", T::Quart::easeOut, false, 0.9375f},
        {"Quart.easeInOut", T::Quart::easeInOut, false, 0.5f},
        {"Quint.easeIn", T::Quint::easeIn, false, 0.03125f},
        {"Quint.easeOut", T::Quint::easeOut, false, 0.96875f},
        {"Quint.easeInOut", T::Quint::easeInOut, false, 0.5f},
        {"Sine.easeIn", T::Sine::easeIn, false, 1 - 0.70710678f},
        {"Sine.easeOut", T::Sine::easeOut, false, 0.70710678f},
        {"Sine.easeInOut", T::Sine::easeInOut, false, 0.5f},
        {"Expo.easeIn", T::Expo::easeIn, true, 0.03125f},
        {"Expo.easeOut", T::Expo::easeOut, true, 0.96875f},
        {"Expo.easeInOut", T::Expo::easeInOut, true, 0.5f},
        {"Circ.easeIn", T::Circ::easeIn, false, 1 - 0.8660254f},
        {"Circ.easeOut", T::Circ::easeOut, false, 0.8660254f},
        {"Circ.easeInOut", T::Circ::easeInOut, false, 0.5f},
        {"Elastic.easeIn", elastic(T::Elastic::easeIn), true, -0.015625f},
        {"Elastic.easeOut", elastic(T::Elastic::easeOut), true, 1.015625f},
        {"Elastic.easeInOut", elastic(T::Elastic::easeInOut), true, 0.5f},
        {"Back.easeIn", back(T::Back::easeIn), false, 0.25f * (0.5f * 2.70158f - 1.70158f)},
        {"Back.easeOut", back(T::Back::easeOut), false, 1 - 0.25f * (0.5f * 2.70158f - 1.70158f)},
        {"Back.easeInOut", back(T::Back::easeInOut), false, 0.5f},
        {"Bounce.easeIn", T::Bounce::easeIn, false, 0.234375f},
        {"Bounce.easeOut", T::Bounce::easeOut, false, 0.765625f},
        {"Bounce.easeInOut", T::Bounce::easeInOut, false, 0.5f},
    };
}

}  // namespace

TEST(TweenFuns, EveryCurveStartsAtBeginAndEndsAtBeginPlusChangeFromTheDurationOn) {
    const std::vector<Curve> curves = AllCurves();
    // Linear plus ten families of three make 31. The count guards against a dropped row and has to
    // change when a curve is added.
    ASSERT_EQ(curves.size(), 31u);
    for (const Curve& curve : curves) {
        SCOPED_TRACE(curve.name);
        // With a duration of 2 these times lie at the end, just past it and far past it. Each must
        // give 10 + 4 = 14, so a late frame cannot overshoot.
        for (float time : {2.0f, 2.5f, 100.0f}) {
            const float end = curve.ease(time, 10, 4, 2);
            if (curve.exactEnds) EXPECT_EQ(end, 14.0f);
            else EXPECT_NEAR(end, 14.0f, 1e-5f);
        }
        const float start = curve.ease(0, 10, 4, 2);
        if (curve.exactEnds) EXPECT_EQ(start, 10.0f);
        else EXPECT_NEAR(start, 10.0f, 1e-5f);
    }
}

TEST(TweenFuns, EveryCurveGivesItsPublishedValueHalfway) {
    for (const Curve& curve : AllCurves()) {
        EXPECT_NEAR(curve.ease(0.5f, 0, 1, 1), curve.atHalf, 1e-5f) << curve.name;
    }
    // Each easeInOut curve gives 0.5 halfway, which says little about its shape, so two are also
    // tested at a quarter. There the value is half of easeIn at 0.5: 0.03125 / 2 = 0.015625, and
    // 0.234375 / 2 = 0.1171875 for the bounce.
    EXPECT_NEAR(TweenFuns::Quint::easeInOut(0.25f, 0, 1, 1), 0.015625f, 1e-6f);
    EXPECT_NEAR(TweenFuns::Bounce::easeInOut(0.25f, 0, 1, 1), 0.1171875f, 1e-6f);
}

TEST(TweenFuns, TimeIsLimitedOnlyFromAbove) {
    EXPECT_EQ(TweenFuns::GetTime(3, 2), 2);
    EXPECT_EQ(TweenFuns::GetTime(-3, 2), -3);
    // Time 2 is cut to the duration 1, giving 10 + 4 = 14; uncut, the square would give 10 + 4 * 4
    // = 26.
    EXPECT_FLOAT_EQ(TweenFuns::Quad::easeIn(2, 10, 4, 1), 14);
    // Negative time is not raised to zero, so the line continues below its start. Callers that
    // count down to a start have to hold back the call themselves.
    EXPECT_FLOAT_EQ(TweenFuns::Linear(-1, 0, 1, 1), -1);
}

TEST(TweenFuns, ZeroExtrasMeanTheDefaults) {
    for (float t : {0.1f, 0.5f, 0.9f}) {
        // Exact equality is fair here, since zero is replaced by the same constant and the
        // arithmetic is then identical.
        EXPECT_EQ(TweenFuns::Back::easeIn(t, 0, 1, 1, 0), TweenFuns::Back::easeIn(t, 0, 1, 1, 1.70158f));
        EXPECT_EQ(TweenFuns::Back::easeInOut(t, 0, 1, 1, 0),
                  TweenFuns::Back::easeInOut(t, 0, 1, 1, 1.70158f));
        // An amplitude below |c| acts as none.
        EXPECT_EQ(TweenFuns::Elastic::easeOut(t, 0, 1, 1, 0.5f), TweenFuns::Elastic::easeOut(t, 0, 1, 1));
        EXPECT_EQ(TweenFuns::Elastic::easeIn(t, 0, 1, 1, 0, 0.3f), TweenFuns::Elastic::easeIn(t, 0, 1, 1));
        // The default period of easeInOut is one and a half times that of the other two: 0.45 of
        // the duration instead of 0.3.
        EXPECT_EQ(TweenFuns::Elastic::easeInOut(t, 0, 1, 1, 0, 0.3f * 1.5f),
                  TweenFuns::Elastic::easeInOut(t, 0, 1, 1));
    }
    // A larger amplitude is used as given.
    EXPECT_NE(TweenFuns::Elastic::easeOut(0.5f, 0, 1, 1, 2), TweenFuns::Elastic::easeOut(0.5f, 0, 1, 1));
}

TEST(TweenFuns, BounceTouchesTheEndAndDipsBetween) {
    // These are the moments at which one arc of the bounce ends and the next begins, so the value
    // is back at the end value each time.
    for (float u : {1 / 2.75f, 2 / 2.75f, 2.5f / 2.75f, 1.0f}) {
        EXPECT_NEAR(TweenFuns::Bounce::easeOut(u, 0, 1, 1), 1.0f, 1e-5f) << u;
    }
    // Each dip lies midway between two touches, for example 1.5 between 1 and 2, in units of 1 /
    // 2.75. The depths are 1/4, 1/16 and 1/64, each a quarter of the one before.
    const struct {
        float u;
        float value;
    } dips[] = {{1.5f / 2.75f, 0.75f}, {2.25f / 2.75f, 0.9375f}, {2.625f / 2.75f, 0.984375f}};
    for (const auto& dip : dips) EXPECT_NEAR(TweenFuns::Bounce::easeOut(dip.u, 0, 1, 1), dip.value, 1e-6f);
}
