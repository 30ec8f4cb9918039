/*
 * Checks the seeded generator by its visible behaviour: equal seeds repeat a sequence, and draws
 * stay inside the range rules for integers and floats. The generator is static state, so each test
 * seeds it with InitState before drawing, and the outcome does not depend on which test ran
 * earlier.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/engine/Random.h"

using namespace engine;

TEST(Random, SameSeedSameDraws) {
    // Mixes integer and float draws, so the comparison also covers the way both kinds advance the
    // same state: 40 values per run.
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 1000)));
            values.push_back(Random::value());
        }
        return values;
    };
    Random::InitState(42);
    const auto first = draw();
    Random::InitState(42);
    EXPECT_EQ(draw(), first);
    Random::InitState(43);
    EXPECT_NE(draw(), first);
}

TEST(Random, IntegerRangeRules) {
    Random::InitState(7);
    struct Case {
        int min, max, low, high;
    };
    const Case cases[] = {
        {0, 3, 0, 2},       // max excluded
        {5, 5, 5, 5},       // equal ends give min
        {3, 0, 1, 3},       // reversed: (max, min]
        {-2, 2, -2, 1},
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.min << ".." << c.max);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = Random::Range(c.min, c.max);
            ASSERT_GE(value, c.low);
            ASSERT_LE(value, c.high);
            seen.insert(value);
        }
        // The difference is widened first because the full-range case would overflow int. Narrow
        // ranges must also produce each permitted value, such as the four values -2 to 1 for (-2,
        // 2).
        if (c.high - static_cast<long long>(c.low) < 10) {
            EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.high - c.low + 1));
        }
    }
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random::InitState(11);
    for (int i = 0; i < 5000; ++i) {
        const float forward = Random::Range(-1.5f, 2.5f);
        ASSERT_GE(forward, -1.5f);
        ASSERT_LE(forward, 2.5f);
        const float reversed = Random::Range(2.0f, 1.0f);
        ASSERT_GE(reversed, 1.0f);
        ASSERT_LE(reversed, 2.0f);
        const float unit = Random::value();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LE(unit, 1.0f);
    }
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
}
