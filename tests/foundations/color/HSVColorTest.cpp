/*
 * Checks a colour held as three whole numbers, with hue scaled by 359 and saturation and value by
 * 255. The cases run from plain storage and the fraction setters, through conversion from and to
 * engine::Color, to the methods that step one component between bounds. Most results are compared
 * as ToString text, so a failure shows all three components at once. The tests are independent of
 * one another; only the last touches shared state, the log's echo, and it turns that on again.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "foundations/color/HSVColor.h"
#include "platform/engine/Log.h"

using engine::Color;

namespace {

// Red, green and blue are results of float arithmetic and get a tolerance. Alpha is compared
// exactly.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_EQ(actual.a, expected.a);
}

}  // namespace

TEST(HSVColor, ComponentsAreStoredUnclamped) {
    HSVColor color(120, 300, -5);
    EXPECT_EQ(color.ToString(), "(120, 300, -5)");
    // 1.5 x 255 = 382.5, a tie that goes down to the even 382 and is stored although it is above
    // 255.
    color.SetS(1.5f);
    EXPECT_EQ(color.s, 382);
    HSVColor copy(color);
    color.Set(1, 2, 3);
    EXPECT_EQ(copy.ToString(), "(120, 382, -5)");
    copy.Set(color);
    EXPECT_EQ(copy.ToString(), "(1, 2, 3)");
}

// Both ties here go up, because 180 and 128 are the even neighbours. The tie that goes down is
// 382.5 in the test above.
TEST(HSVColor, FractionSettersRoundHalfToEven) {
    HSVColor color;
    color.SetH(0.5f);
    color.SetS(0.5f);
    color.SetV(0.5f);
    EXPECT_EQ(color.h, 180);  // 179.5
    EXPECT_EQ(color.s, 128);  // 127.5
    EXPECT_EQ(color.v, 128);
    EXPECT_FLOAT_EQ(HSVColor(359, 255, 51).H(), 1.0f);
    EXPECT_FLOAT_EQ(HSVColor(359, 255, 51).V(), 0.2f);
}

// Alpha has no place in the result, as white with alpha 0.2 shows. Black and the greys have no
// hue, and their hue and saturation come out as 0. For the muted red, saturation is (0.5 - 0.25) /
// 0.5 = 0.5, which becomes 128 as 127.5 rounds to even.
TEST(HSVColor, ConvertsFromColours) {
    const struct {
        Color color;
        int h, s, v;
    } cases[] = {
        {Color(1, 1, 1, 0.2f), 0, 0, 255},
        {Color(0, 0, 0), 0, 0, 0},
        {Color(1, 0, 0), 0, 255, 255},
        {Color(0, 1, 0), 120, 255, 255},  // 359 / 3 = 119.67
        {Color(0, 0, 1), 239, 255, 255},
        {Color(1, 0, 1), 299, 255, 255},  // negative hue wraps: 5/6 x 359
        {Color(0.5f, 0.25f, 0.25f), 0, 128, 128},
    };
    for (const auto& c : cases) {
        const HSVColor hsv(c.color);
        EXPECT_EQ(hsv.ToString(), HSVColor(c.h, c.s, c.v).ToString())
            << c.color.r << "," << c.color.g << "," << c.color.b;
    }
    EXPECT_EQ(HSVColor(Color(1, 1, 1)).S(), 0.0f);
    EXPECT_EQ(HSVColor(Color(1, 1, 1)).V(), 1.0f);
}

// Hue 359 is a full turn and meets hue 0 at red. Hue 500 lies beyond the six sextants and gives
// black, whereas -30 still gives a colour, with blue at 30 / 359 x 6, about 0.5. A value of 510
// gives channels of 2, so nothing is clamped.
TEST(HSVColor, ConvertsToColoursWithAlphaOne) {
    ExpectColor(HSVColor(0, 255, 255).ToRGB(), Color(1, 0, 0, 1));
    ExpectColor(HSVColor(359, 255, 255).ToRGB(), Color(1, 0, 0, 1));
    ExpectColor(HSVColor(500, 255, 255).ToRGB(), Color(0, 0, 0, 1));
    ExpectColor(HSVColor(-30, 255, 255).rgb(), Color(1, 0, 30.0f / 359 * 6, 1));
    ExpectColor(HSVColor(100, 0, 51).ToRGB(), Color(0.2f, 0.2f, 0.2f, 1));
    ExpectColor(HSVColor(100, 255, 0).ToRGB(), Color(0, 0, 0, 1));
    ExpectColor(HSVColor(0, 0, 510).ToRGB(), Color(2, 2, 2, 1));
    // Every sextant, one colour each, back and forth.
    for (const Color& color : {Color(1, 0.5f, 0), Color(0.5f, 1, 0), Color(0, 1, 0.5f),
                               Color(0, 0.5f, 1), Color(0.5f, 0, 1), Color(1, 0, 0.5f)}) {
        // Rounding hue to a whole number costs up to half a step. One step moves a channel by 6 /
        // 359, about 0.0167, so the error stays near 0.0084 and under the tolerance.
        const Color back = HSVColor(color).ToRGB();
        EXPECT_NEAR(back.r, color.r, 0.01f);
        EXPECT_NEAR(back.g, color.g, 0.01f);
        EXPECT_NEAR(back.b, color.b, 0.01f);
    }
}

TEST(HSVColor, SteppingWrapsOrPingPongsEveryComponent) {
    using Step = void (HSVColor::*)(int, int, int);
    constexpr std::array<Step, 3> loops{&HSVColor::LoopH, &HSVColor::LoopS, &HSVColor::LoopV};
    constexpr std::array<Step, 3> pingpongs{&HSVColor::PingpongH, &HSVColor::PingpongS,
                                            &HSVColor::PingpongV};
    // In the first case 350 + 20 = 370 is one period too far and becomes 11. Landing exactly on
    // the maximum is kept: 0 + 359 stays 359. For ping-pong, a delta of 400 is one whole range of
    // 359 and 41 over; one is odd, so the 41 is taken backwards, 100 - 41 = 59.
    const struct {
        const std::array<Step, 3>* steps;
        int start, delta, min, max, expected;
    } cases[] = {
        // Wrap stepping, period max - min.
        {&loops, 350, 20, 0, 359, 11},
        {&loops, 2, -5, 0, 359, -3 + 359},
        {&loops, 10, 359 * 3, 0, 359, 10},
        {&loops, 0, 359, 0, 359, 359},
        {&loops, 5, -5000, 10, 20, 15},
        {&loops, INT_MAX, 1, 0, 359, (INT_MIN % 359 + 359) % 359},  // the sum wraps, defined
        {&loops, 0, INT_MIN, 0, 255, 255 - (-(static_cast<long long>(INT_MIN)) % 255)},
        // Ping-pong stepping: the remainder, backwards on an odd number of whole ranges.
        {&pingpongs, 100, 20, 0, 359, 120},
        {&pingpongs, 100, 400, 0, 359, 59},
        {&pingpongs, 100, -10, 0, 359, 110},
        {&pingpongs, 100, 718, 0, 359, 100},
        {&pingpongs, 100, 5, 10, 0, 105},  // inverted bounds: range -10
        {&pingpongs, 100, 15, 10, 0, 95},
        {&pingpongs, INT_MAX, 10, 0, 359, INT_MIN + 9},
    };
    for (const auto& c : cases) {
        HSVColor color(c.start, c.start, c.start);
        // All three components start alike and each method steps its own, so one expected number
        // serves for all, and a method that touched a neighbour would show.
        for (Step step : *c.steps) (color.*step)(c.delta, c.min, c.max);
        EXPECT_EQ(color.ToString(), HSVColor(c.expected, c.expected, c.expected).ToString())
            << (c.steps == &loops ? "loop " : "pingpong ") << c.start << " + " << c.delta;
    }
}

TEST(HSVColor, DegenerateBoundsAreLoggedAndChangeNothing) {
    engine::LogCapture log;
    // The errors are expected, so they are kept off the console while the capture still counts
    // them. The echo setting is global and must be turned on again for later tests.
    engine::Log::SetEcho(false);
    HSVColor color(7, 8, 9);
    color.LoopH(5, 10, 10);
    // Wrap stepping refuses inverted bounds as well as equal ones, while ping-pong stepping takes
    // inverted ones, as the table above shows.
    color.LoopS(5, 20, 10);
    color.PingpongV(5, 3, 3);
    engine::Log::SetEcho(true);
    EXPECT_EQ(color.ToString(), "(7, 8, 9)");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u);
}
