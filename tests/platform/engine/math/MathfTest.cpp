/*
 * Pins down the scalar math helpers: rounding, conversion to int, clamping, interpolation, angles,
 * repetition and damping. Most expectations are single calls with hand-computed results, and the
 * edge cases fix what happens at ties, empty input, equal ends and values an int cannot hold. Only
 * the damping test carries state from call to call, through the velocity it passes in.
 */
#include "platform/engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace engine {
namespace {

TEST(MathfTest, RoundsHalvesToEven) {
    struct Case {
        float input;
        float rounded;
    };
    // 2.4999998f and 2.5000002f are the floats next to 2.5, so they show that only an exact half
    // takes the tie rule.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},    {3.5f, 4},  {-0.5f, -0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4999998f, 2}, {2.5000002f, 3},
                          {-2.6f, -3}, {7, 7},      {1e9f, 1e9f}};
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Round(c.input), c.rounded) << c.input;
        EXPECT_EQ(Mathf::RoundToInt(c.input), static_cast<int>(c.rounded)) << c.input;
    }
    // The comparison above treats -0 and 0 as equal, so the kept sign needs its own check.
    EXPECT_TRUE(std::signbit(Mathf::Round(-0.5f)));
}

// A plain C++ cast of NaN or of a float outside the int range is undefined, so the helpers must
// give a fixed result for such input.
TEST(MathfTest, IntConversionsOutOfRangeGiveIntMinimum) {
    EXPECT_EQ(Mathf::FloorToInt(-1.5f), -2);
    EXPECT_EQ(Mathf::CeilToInt(-1.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(1.1f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3e9f), INT_MIN);
    EXPECT_EQ(Mathf::FloorToInt(-3e9f), INT_MIN);
    EXPECT_EQ(Mathf::CeilToInt(std::nanf("")), INT_MIN);
    EXPECT_EQ(Mathf::RoundToInt(Mathf::Infinity), INT_MIN);
}

TEST(MathfTest, ClampsAndInterpolation) {
    EXPECT_FLOAT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-1.0f, 0.0f, 3.0f), 0);
    EXPECT_FLOAT_EQ(Mathf::Clamp(-1.0f, 2.0f, 1.0f), 2);  // min wins when min > max
    EXPECT_EQ(Mathf::Clamp(7, 1, 5), 5);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 0.25f), 12.5f);
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 2), 30);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    // Equal ends give 0 instead of a division by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 10, 12), 0);
    // (25 - 20) / (10 - 20) is -0.5, which is clamped to 0.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(20, 10, 25), 0);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 4), 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 40), 10);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 4), -4);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1);
    EXPECT_EQ(Mathf::Max({3, 9, 2}), 9);
    EXPECT_EQ(Mathf::Max(std::initializer_list<int>{}), 0);
}

TEST(MathfTest, AnglesWrapTheShortWayRound) {
    struct Case {
        float a;
        float b;
        float t;
        float lerped;
        float delta;
    };
    // From 350 to 10 the short way is +20, so halfway is 360; the result is not wrapped back to 0.
    // A difference of exactly 180 stays positive, and 540 first loses a full turn.
    const Case cases[] = {{350, 10, 0.5f, 360, 20},
                          {10, 350, 0.5f, 0, -20},
                          {0, 180, 0.5f, 90, 180},
                          {0, 540, 1, 180, 180},
                          {-90, 90, 0.25f, -45, 180}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(Mathf::LerpAngle(c.a, c.b, c.t), c.lerped) << c.a << " " << c.b;
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.a, c.b), c.delta) << c.a << " " << c.b;
    }
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
}

TEST(MathfTest, RepeatPingPongSignAndApproximately) {
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // The value runs up to 3 and back down with period 6, so 4 gives 2 and 7 gives 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::Sign(0), 1);
    EXPECT_FLOAT_EQ(Mathf::Sign(-0.1f), -1);
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000001f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, Mathf::Epsilon));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    float velocity = 0;
    float value = 0;
    for (int frame = 0; frame < 600; ++frame) {
        value = Mathf::SmoothDamp(value, 10, velocity, 0.5f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 10.0f);
    }
    EXPECT_NEAR(value, 10.0f, 1e-3f);
    // The first run leaves its own velocity behind, which would otherwise feed into this call.
    velocity = 0;
    const float limited = Mathf::SmoothDamp(0, 100, velocity, 0.1f, 1.0f, 0.1f);
    EXPECT_LT(limited, 0.2f);  // at most maxSpeed * smoothTime of change is chased
}

}  // namespace
}  // namespace engine
