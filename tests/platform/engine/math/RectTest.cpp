/*
 * Checks float and integer rectangles: derived corners, point containment, overlap and the edge
 * setters. A rectangle is stored as a position and a size that may be negative, and the lower
 * edges belong to it while the upper ones do not. The float type treats negative sizes as covering
 * area only when a flag is passed, whereas the integer type orders its edges by itself.
 */
#include "platform/engine/math/Rect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/RectInt.h"

namespace engine {
namespace {

TEST(RectTest, DerivedCornersAndCentre) {
    const Rect rect(1, 2, 4, 6);
    EXPECT_TRUE(rect.min().Equals({1, 2}));
    EXPECT_TRUE(rect.max().Equals({5, 8}));
    EXPECT_TRUE(rect.center().Equals({3, 5}));
    EXPECT_TRUE(rect.size().Equals({4, 6}));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 8), rect);
    EXPECT_EQ(Rect(Vector2(1, 2), Vector2(4, 6)), rect);
}

TEST(RectTest, ContainsIncludesMinEdgesOnly) {
    struct Case {
        Vector2 point;
        bool inside;
        bool insideMirrored;
    };
    const Rect rect(0, 0, 10, 5);
    // Its x runs from 10 to 0, so without the flag no x can be both at least 10 and below 0. With
    // the flag the edges are put in order, and 0 is inside while 10 is not.
    const Rect mirrored(10, 5, -10, -5);  // the same area, given from the other corner
    const Case cases[] = {
        {{0, 0}, true, true},   {{5, 2}, true, true},     {{10, 2}, false, false},
        {{5, 5}, false, false}, {{-0.1f, 2}, false, false}, {{9.99f, 4.99f}, true, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rect.Contains(c.point), c.inside) << c.point.x << "," << c.point.y;
        EXPECT_FALSE(mirrored.Contains(c.point)) << c.point.x << "," << c.point.y;
        EXPECT_EQ(mirrored.Contains(c.point, true), c.insideMirrored)
            << c.point.x << "," << c.point.y;
    }
    EXPECT_TRUE(rect.Contains(Vector3(5, 2, 100)));
}

TEST(RectTest, OverlapsNeedsSharedArea) {
    const Rect rect(0, 0, 10, 10);
    EXPECT_TRUE(rect.Overlaps({5, 5, 10, 10}));
    EXPECT_TRUE(rect.Overlaps({2, 2, 1, 1}));
    EXPECT_FALSE(rect.Overlaps({10, 0, 5, 5}));  // touching edge
    EXPECT_FALSE(rect.Overlaps({-5, 11, 20, 2}));
    EXPECT_FALSE(rect.Overlaps({15, 15, -10, -10}));
    // Read in order, this rectangle covers 5 to 15 on both axes and shares 5 to 10.
    EXPECT_TRUE(rect.Overlaps({15, 15, -10, -10}, true));
}

TEST(RectTest, EdgeSettersKeepTheOppositeEdge) {
    Rect rect(0, 0, 10, 10);
    // The right edge stays at 10, so the width shrinks to 6.
    rect.SetXMin(4);
    rect.SetYMax(3);
    EXPECT_EQ(rect, Rect(4, 0, 6, 3));
    rect.SetCenter({0, 0});
    EXPECT_EQ(rect, Rect(-3, -1.5f, 6, 3));
    // Equals treats NaN as equal to NaN, unlike the == of plain floats.
    EXPECT_TRUE(Rect(0, 0, std::nanf(""), 0).Equals(Rect(0, 0, std::nanf(""), 0)));
}

TEST(RectIntTest, NegativeSizesAndMaxEdges) {
    // A width of -3 from x = 5 covers 2 to 5, which puts the centre at 3.5.
    const RectInt rect(5, 5, -3, 2);
    EXPECT_EQ(rect.min(), Vector2Int(2, 5));
    EXPECT_EQ(rect.max(), Vector2Int(5, 7));
    EXPECT_TRUE(rect.center().Equals({3.5f, 6}));
    EXPECT_TRUE(rect.Contains({2, 5}));
    EXPECT_FALSE(rect.Contains({5, 6}));
    EXPECT_TRUE(rect.Overlaps({4, 6, 5, 5}));
    EXPECT_FALSE(rect.Overlaps({5, 5, 1, 1}));
    RectInt set;
    set.SetMinMax({1, 2}, {4, 6});
    EXPECT_EQ(set, RectInt(1, 2, 3, 4));
}

}  // namespace
}  // namespace engine
