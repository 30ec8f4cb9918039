/*
 * Checks float colours, byte colours and the conversions between them. Float channels may leave
 * the range 0 to 1 during arithmetic and are clamped when they become bytes. The two types also
 * round differently when interpolating, so their results are tested apart.
 */
#include "platform/engine/math/Color.h"

#include <gtest/gtest.h>

#include "platform/engine/math/Color32.h"

namespace engine {
namespace {

// A channel is clamped to 0 to 1, then multiplied by 255, so -0.5 gives 0 and 2 gives 255.
TEST(ColorTest, ConvertsToBytesRoundingHalvesToEven) {
    struct Case {
        float channel;
        int byte;
    };
    const Case cases[] = {{0, 0},    {1, 255},  {-0.5f, 0},           {2, 255},
                          {0.5f, 128},          // 127.5 rounds to the even 128
                          {0.498039216f, 127},  // 127.0
                          {0.7f, 178},          // 178.5 rounds to the even 178
                          {0.2f, 51}};
    for (const Case& c : cases) {
        EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.byte) << c.channel;
    }
    EXPECT_EQ(Color32(Color::yellow), Color32(255, 235, 4, 255));
    const Color back = Color32(10, 20, 30, 255);
    EXPECT_FLOAT_EQ(back.g, 20.0f / 255.0f);
    EXPECT_FLOAT_EQ(back.a, 1.0f);
}

TEST(ColorTest, ArithmeticAndInterpolation) {
    // Addition covers alpha as well and does not clamp, so two opaque colours give an alpha of 2.
    EXPECT_TRUE((Color::red + Color::blue).Equals({1, 0, 1, 2}));
    EXPECT_TRUE((Color::white * Color(0.5f, 0.25f, 0, 1)).Equals({0.5f, 0.25f, 0, 1}));
    EXPECT_TRUE((Color::white * 0.5f).Equals({0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 0.5f) == Color::gray);
    // Lerp limits its factor of 3 to 1, whereas LerpUnclamped runs past the end colour.
    EXPECT_TRUE(Color::Lerp(Color::black, Color::white, 3).Equals(Color::white));
    EXPECT_TRUE(Color::LerpUnclamped(Color::clear, Color::white, 2).Equals({2, 2, 2, 2}));
    // The byte version drops the fraction: 127.5 becomes 127 and 1.5 becomes 1.
    EXPECT_EQ(Color32::Lerp({0, 0, 0, 0}, {255, 255, 10, 3}, 0.5f), Color32(127, 127, 5, 1));
    EXPECT_FLOAT_EQ(Color(1, 1, 1).grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f).maxColorComponent(), 0.9f);
    EXPECT_TRUE(Color(1, 0, 0, 1) == Color(1, 0, 0, 1.000001f));
    EXPECT_FALSE(Color(1, 0, 0, 1).Equals(Color(1, 0, 0, 1.000001f)));
    Color c;
    c[3] = 0.5f;
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    // Valid indices run from 0 to 3, with alpha last.
    EXPECT_THROW(c[4], std::out_of_range);
    EXPECT_THROW(Color32()[4], std::out_of_range);
}

}  // namespace
}  // namespace engine
