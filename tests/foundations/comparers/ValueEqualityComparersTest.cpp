/*
 * Pins the hash codes and the equality rules of the comparers for the engine's value types. The
 * first test fixes hashes as literal numbers, so a changed shift or component order is noticed;
 * the rest decide which values count as equal. Two float rules stand side by side: vectors,
 * colours, quaternions and rectangles take NaN as equal to NaN, while Bounds compares plainly.
 * Under both rules 0 and -0 are equal, and so they must also hash alike.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundations/comparers/ValueEqualityComparers.h"

using namespace engine;

namespace {
// NaN differs from itself under ==, so it tells the two float rules apart.
const float kNaN = std::numeric_limits<float>::quiet_NaN();
}

TEST(ValueEqualityComparers, HashesMatchKnownValues) {
    struct Case {
        const char* what;
        std::int32_t actual;
        std::int32_t expected;
    };
    // Components are shifted and joined by exclusive or: (1,2,3) gives 1 ^ (2 << 2) ^ (3 >> 2) = 1
    // ^ 8 ^ 0 = 9. For -8 the right shift keeps the sign, so -8 ^ -2 = 6. Floats go in by their
    // bits: 2.0f is 0x40000000, which a shift by two pushes out altogether, leaving the bits of
    // 1.0f. BoundsInt joins two vector hashes, 9 ^ (17 << 2) = 77.
    const Case cases[] = {
        {"vector3int (1,2,3)", Vector3IntEqualityComparer().GetHashCode({1, 2, 3}), 9},
        {"vector3int shifts right arithmetically", Vector3IntEqualityComparer().GetHashCode({-8, 0, -8}), 6},
        {"color32 starts with alpha", Color32EqualityComparer().GetHashCode(Color32(10, 20, 30, 255)), 221},
        {"range (5,3)", RangeIntEqualityComparer().GetHashCode(RangeInt(5, 3)), 9},
        {"boundsint", BoundsIntEqualityComparer().GetHashCode(BoundsInt(Vector3Int(1, 2, 3), Vector3Int(4, 5, 6))), 77},
        {"vector2 (0.5,0.25)", Vector2EqualityComparer().GetHashCode({0.5f, 0.25f}), -989855744},
        {"vector2 overflowing shift", Vector2EqualityComparer().GetHashCode({1.0f, 2.0f}), 1065353216},
        {"vector2int", Vector2IntEqualityComparer().GetHashCode({3, 1}), 3 ^ 4},
        {"rect takes width before y", RectIntEqualityComparer().GetHashCode(RectInt(1, 8, 2, 4)), 1 ^ (2 << 2) ^ (8 >> 2) ^ (4 >> 1)},
        {"NaN hashes as +infinity", Vector2EqualityComparer().GetHashCode({kNaN, 0.0f}), 0x7F800000},
        {"negative zero hashes to 0", Vector3EqualityComparer().GetHashCode({-0.0f, -0.0f, -0.0f}), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST(ValueEqualityComparers, FloatRuleTreatsNaNAsEqualAndZerosAlike) {
    EXPECT_TRUE(Vector2EqualityComparer().Equals({kNaN, 1}, {kNaN, 1}));
    EXPECT_TRUE(Vector4EqualityComparer().Equals({0, -0.0f, 1, 2}, {-0.0f, 0, 1, 2}));
    EXPECT_TRUE(ColorEqualityComparer().Equals(Color(kNaN, 0, 0, 1), Color(kNaN, 0, 0, 1)));
    EXPECT_TRUE(QuaternionEqualityComparer().Equals(Quaternion(kNaN, 0, 0, 1), Quaternion(kNaN, 0, 0, 1)));
    EXPECT_TRUE(RectEqualityComparer().Equals(Rect(kNaN, 0, 1, 1), Rect(kNaN, 0, 1, 1)));
    // There is no tolerance: a difference of 0.0001 is enough to make two vectors unequal.
    EXPECT_FALSE(Vector3EqualityComparer().Equals({1, 2, 3}, {1, 2, 3.0001f}));
    EXPECT_EQ(Vector3EqualityComparer().GetHashCode({0, 1, 2}),
              Vector3EqualityComparer().GetHashCode({-0.0f, 1, 2}));
}

TEST(ValueEqualityComparers, FloatBoxUsesPlainEquality) {
    const Bounds withNaN(Vector3(kNaN, 0, 0), Vector3(1, 1, 1));
    // The same object is passed twice and is still unequal to itself, so a box with NaN in it
    // cannot be found again as a key.
    EXPECT_FALSE(BoundsEqualityComparer().Equals(withNaN, withNaN));
    const Bounds a(Vector3(0, 1, 2), Vector3(2, 2, 2));
    const Bounds negativeZero(Vector3(-0.0f, 1, 2), Vector3(2, 2, 2));
    EXPECT_TRUE(BoundsEqualityComparer().Equals(a, negativeZero));
    EXPECT_EQ(BoundsEqualityComparer().GetHashCode(a), BoundsEqualityComparer().GetHashCode(negativeZero));
}

// In each unequal pair only the last component differs, which a comparer that stopped early would
// miss.
TEST(ValueEqualityComparers, IntegerComparersCompareEveryComponent) {
    EXPECT_TRUE(BoundsIntEqualityComparer().Equals(BoundsInt(Vector3Int(1, 2, 3), Vector3Int(4, 5, 6)),
                                                   BoundsInt(Vector3Int(1, 2, 3), Vector3Int(4, 5, 6))));
    EXPECT_FALSE(BoundsIntEqualityComparer().Equals(BoundsInt(Vector3Int(1, 2, 3), Vector3Int(4, 5, 6)),
                                                    BoundsInt(Vector3Int(1, 2, 3), Vector3Int(4, 5, 7))));
    EXPECT_FALSE(Color32EqualityComparer().Equals(Color32(1, 2, 3, 4), Color32(1, 2, 3, 5)));
    EXPECT_FALSE(RangeIntEqualityComparer().Equals(RangeInt(1, 2), RangeInt(1, 3)));
    EXPECT_FALSE(RectIntEqualityComparer().Equals(RectInt(0, 0, 1, 1), RectInt(0, 0, 1, 2)));
}
