/*
 * Checks the integer vectors, rectangles, boxes and ranges against hand-computed values, first
 * with ordinary input and then at the ends of the int range. The tests share the two limits below
 * and otherwise build their own values. Overflowing sums, products and squares must wrap modulo
 * 2^32, while a bad index or a division by zero must throw. The wrap-around test gathers its
 * integer results in a table, so one failing row does not hide the others.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "platform/engine/math/BoundsInt.h"
#include "platform/engine/math/RangeInt.h"
#include "platform/engine/math/RectInt.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3Int.h"

namespace engine {
namespace {

constexpr int kMax = 2147483647;
// 2147483648 does not fit an int, so the minimum is written as a subtraction.
constexpr int kMin = -2147483647 - 1;

TEST(IntVectorTest, ArithmeticAndConversions) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    // Division cuts toward zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(Vector2Int(7, -7) / 2, Vector2Int(3, -3));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    EXPECT_EQ(Vector3Int(1, 2, 3) - Vector3Int::one, Vector3Int(0, 1, 2));
    EXPECT_EQ(Vector3Int(3, 4, 0).sqrMagnitude(), 25);
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, 0, 0}, {0, 3, 4}), 5.0f);
    EXPECT_FLOAT_EQ(Vector2Int(3, 4).magnitude(), 5.0f);
    EXPECT_TRUE(Vector2(Vector2Int(3, -4)).Equals({3, -4}));
    EXPECT_TRUE(Vector3(Vector3Int(1, 2, 3)).Equals({1, 2, 3}));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    EXPECT_EQ(Vector3Int::Min({1, 5, 3}, {4, 2, 6}), Vector3Int(1, 2, 3));
    EXPECT_EQ(Vector2Int::Max({1, 5}, {4, 2}), Vector2Int(4, 5));
}

TEST(IntVectorTest, RoundingFromFloatVectors) {
    // Halves go to the even neighbour: 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.9f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector3Int::CeilToInt({-0.5f, 1.1f, 2}), Vector3Int(0, 2, 2));
    EXPECT_EQ(Vector3Int::RoundToInt({-2.5f, 0.5f, 1.5f}), Vector3Int(-2, 0, 2));
}

TEST(IntVectorTest, ClampAndIndexer) {
    Vector3Int v{-5, 5, 50};
    v.Clamp({0, 0, 0}, {10, 10, 10});
    EXPECT_EQ(v, Vector3Int(0, 5, 10));
    v[1] = 7;
    EXPECT_EQ(v.y, 7);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2Int()[2], std::out_of_range);
}

TEST(IntVectorTest, RangeEnd) {
    EXPECT_EQ(RangeInt(5, 3).end(), 8);
    // The end is start plus length, so an empty range ends where it starts.
    EXPECT_EQ(RangeInt(-2, 0).end(), -2);
    EXPECT_EQ(RangeInt(1, 2), RangeInt(1, 2));
}

// Results past the int range wrap around in two's complement (UBSan stops on any overflow here).
TEST(IntVectorTest, ArithmeticPastTheIntRangeWrapsAround) {
    struct Row {
        const char* what;
        int result;
        int expected;
    };
    // 65536 * 65536 is 2^32, which wraps to 0; kMin * -1 is 2^31, which wraps back to kMin.
    Vector2Int scaled(65536, kMin);
    scaled.Scale({65536, -1});
    // 3 * kMax is 6442450941, and taking off 2^32 leaves 2147483645.
    Vector3Int scaled3(kMax, 2, 3);
    scaled3.Scale({3, kMin, 1});
    RectInt spanning;
    // The width kMax - kMin is 2^32 - 1, which wraps to -1.
    spanning.SetMinMax({kMin, 0}, {kMax, 1});
    BoundsInt spanningBox;
    spanningBox.SetMinMax({kMin, 0, 0}, {kMax, 1, 1});
    // 46341 squared is 2147488281; twice that less 2^32 is 9266. For RectInt(kMax, 0, 1, 1) the
    // far edge wraps to kMin, and as xMin and xMax take the smaller and larger edge, they give
    // kMin and kMax.
    const Row rows[] = {
        {"Vector2Int sqrMagnitude of (max, 2)", Vector2Int(kMax, 2).sqrMagnitude(), 5},
        {"Vector2Int sqrMagnitude of (46341, 46341)", Vector2Int(46341, 46341).sqrMagnitude(), 9266},
        {"Vector3Int sqrMagnitude of (min, min, 1)", Vector3Int(kMin, kMin, 1).sqrMagnitude(), 1},
        {"Vector2Int Scale in place, x", scaled.x, 0},
        {"Vector2Int Scale in place, y", scaled.y, kMin},
        {"Vector2Int Scale", Vector2Int::Scale({kMax, 1}, {3, 1}).x, 2147483645},
        {"Vector3Int Scale in place, x", scaled3.x, 2147483645},
        {"Vector3Int Scale in place, y", scaled3.y, 0},
        {"Vector3Int Scale", Vector3Int::Scale({1, 1, kMin}, {1, 1, -1}).z, kMin},
        {"Vector2Int +", (Vector2Int(kMax, 0) + Vector2Int::one).x, kMin},
        {"Vector2Int -", (Vector2Int(kMin, 0) - Vector2Int::one).x, kMax},
        {"Vector2Int negation", (-Vector2Int(kMin, 0)).x, kMin},
        {"Vector3Int * int", (Vector3Int(0, 0, 65536) * 65536).z, 0},
        {"Vector3Int / -1", (Vector3Int(kMin, 4, 0) / -1).x, kMin},
        {"RectInt xMax past the range", RectInt(kMax, 0, 1, 1).xMax(), kMax},
        {"RectInt xMin past the range", RectInt(kMax, 0, 1, 1).xMin(), kMin},
        {"RectInt yMax below the range", RectInt(0, kMin, 0, -1).yMax(), kMax},
        {"RectInt SetMinMax width", spanning.width, -1},
        {"BoundsInt min past the range", BoundsInt(kMax, 0, 0, 1, 1, 1).min().x, kMin},
        {"BoundsInt SetMinMax size", spanningBox.size.x, -1},
        {"RangeInt end", RangeInt(kMax, 1).end(), kMin},
    };
    for (const Row& row : rows) EXPECT_EQ(row.result, row.expected) << row.what;

    // Distances and lengths come from the wrapped differences and squares.
    EXPECT_FLOAT_EQ(Vector2Int::Distance({kMin, 0}, {1, 0}), 2147483648.0f);
    // The int difference is kMin. Its square would wrap to 0 as an int, so the expected length
    // needs the squaring done in floating point.
    EXPECT_FLOAT_EQ(Vector3Int::Distance({0, kMax, 0}, {0, -1, 0}), 2147483648.0f);
    EXPECT_FLOAT_EQ(Vector2Int(46341, 46341).magnitude(), std::sqrt(9266.0f));
    EXPECT_TRUE(std::isnan(Vector3Int(46341, 0, 0).magnitude()));  // the square wraps negative
    EXPECT_THROW(Vector2Int(1, 1) / 0, std::domain_error);
}

}  // namespace
}  // namespace engine
