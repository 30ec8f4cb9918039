#include <gtest/gtest.h>

#include "platform/engine/math/RangeInt.h"
#include "platform/engine/math/Vector2Int.h"
#include "platform/engine/math/Vector3Int.h"

namespace engine {
namespace {

TEST(IntVectorTest, ArithmeticAndConversions) {
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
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
    EXPECT_EQ(RangeInt(-2, 0).end(), -2);
    EXPECT_EQ(RangeInt(1, 2), RangeInt(1, 2));
}

}  // namespace
}  // namespace engine
