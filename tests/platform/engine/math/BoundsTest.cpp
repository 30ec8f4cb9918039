/*
 * Covers axis-aligned boxes in two forms. Bounds holds a centre and half sizes as floats and
 * counts its faces as inside. BoundsInt holds a position and a size as integers, allows negative
 * sizes, and leaves its max faces outside. The tests change a box through one description, such as
 * min and max, and check that the others agree.
 */
#include "platform/engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "platform/engine/math/BoundsInt.h"
#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using testing_support::Near;

TEST(BoundsTest, EncapsulateGrowsJustEnough) {
    struct Case {
        const char* name;
        Vector3 point;
        Vector3 min;
        Vector3 max;
    };
    // Start: centre (0, 0, 0), size (2, 2, 2).
    const Case cases[] = {
        {"inside point changes nothing", {0.5f, -0.5f, 0}, {-1, -1, -1}, {1, 1, 1}},
        {"point on a face", {1, 0, 0}, {-1, -1, -1}, {1, 1, 1}},
        {"point beyond max x", {3, 0, 0}, {-1, -1, -1}, {3, 1, 1}},
        {"point beyond min on all axes", {-2, -4, -6}, {-2, -4, -6}, {1, 1, 1}},
        {"mixed sides", {5, -3, 0.5f}, {-1, -3, -1}, {5, 1, 1}},
    };
    for (const Case& c : cases) {
        // A fresh box for each case, since Encapsulate changes it in place.
        Bounds bounds({0, 0, 0}, {2, 2, 2});
        bounds.Encapsulate(c.point);
        EXPECT_TRUE(Near(bounds.min(), c.min)) << c.name;
        EXPECT_TRUE(Near(bounds.max(), c.max)) << c.name;
        EXPECT_TRUE(bounds.Contains(c.point)) << c.name;
    }

    Bounds merged({0, 0, 0}, {2, 2, 2});
    // The added box spans 8 to 12 on x. The union runs from -1 to 12, which moves the centre to
    // 5.5 and makes the size 13.
    merged.Encapsulate(Bounds({10, 0, 0}, {4, 1, 1}));
    EXPECT_TRUE(Near(merged.min(), {-1, -1, -1}));
    EXPECT_TRUE(Near(merged.max(), {12, 1, 1}));
    EXPECT_TRUE(Near(merged.center, {5.5f, 0, 0}));
    EXPECT_TRUE(Near(merged.size(), {13, 2, 2}));
}

TEST(BoundsTest, ContainmentAndIntersectionIncludeTheFaces) {
    const Bounds box({0, 0, 0}, {2, 4, 6});
    EXPECT_TRUE(Near(box.extents, {1, 2, 3}));
    EXPECT_TRUE(box.Contains({1, 2, 3}));
    EXPECT_TRUE(box.Contains({-1, -2, -3}));
    EXPECT_FALSE(box.Contains({1.01f, 0, 0}));
    // This box starts at 2 - 1 = 1 on x, exactly where the first one ends. The next one starts at
    // 2.25 and misses it.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));  // touching faces
    EXPECT_FALSE(box.Intersects(Bounds({2.5f, 0, 0}, {0.5f, 2, 2})));
    EXPECT_TRUE(box.Intersects(Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f})));
    // Each axis is clamped to the box separately, so 5 becomes 1, 0 stays, and -9 becomes -3.
    EXPECT_TRUE(Near(box.ClosestPoint({5, 0, -9}), {1, 0, -3}));
    // The nearest face is at x = 1, so the distance is 3 and its square 9.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 0, 0}), 9.0f);
}

TEST(BoundsTest, SettersKeepTheDefinitions) {
    Bounds box;
    box.SetMinMax({-1, 0, 2}, {3, 4, 4});
    EXPECT_TRUE(Near(box.center, {1, 2, 3}));
    EXPECT_TRUE(Near(box.extents, {2, 2, 1}));
    // Moving one corner leaves the opposite one in place, so both centre and extents have to
    // change.
    box.SetMax({5, 4, 4});
    EXPECT_TRUE(Near(box.min(), {-1, 0, 2}));
    EXPECT_TRUE(Near(box.max(), {5, 4, 4}));
    // The amount is added to the full size, half on either side: (6, 4, 2) becomes (8, 6, 4).
    box.Expand(2);
    EXPECT_TRUE(Near(box.size(), {8, 6, 4}));
    box.SetSize({1, 1, 1});
    EXPECT_TRUE(Near(box.extents, {0.5f, 0.5f, 0.5f}));
    // The operator tolerates a tiny difference, while Equals compares exactly.
    EXPECT_TRUE(Bounds({1, 1, 1}, {2, 2, 2}) == Bounds({1, 1, 1.000001f}, {2, 2, 2}));
    EXPECT_FALSE(Bounds({1, 1, 1}, {2, 2, 2}).Equals(Bounds({1, 1, 1.000001f}, {2, 2, 2})));
}

// With a negative size the position is the upper end on that axis: position 5 and size -2 span 3
// to 5. The min and max must come out sorted, or containment would fail for such boxes.
TEST(BoundsIntTest, MinMaxAndContainmentWithNegativeSizes) {
    struct Case {
        BoundsInt box;
        Vector3Int min;
        Vector3Int max;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {2, 3, 4}}, {0, 0, 0}, {2, 3, 4}},
        {{{5, 5, 5}, {-2, 1, -1}}, {3, 5, 4}, {5, 6, 5}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.box.min(), c.min);
        EXPECT_EQ(c.box.max(), c.max);
        EXPECT_TRUE(c.box.Contains(c.min));
        EXPECT_FALSE(c.box.Contains(c.max));  // the max faces are outside
    }
    // The centre is position plus half the size in floats: 1 + 3 / 2 = 2.5. Integer division would
    // lose the half.
    EXPECT_TRUE(Near(BoundsInt(1, 2, 3, 3, 2, 1).center(), {2.5f, 3, 3.5f}));
    BoundsInt box;
    box.SetMinMax({1, 1, 1}, {4, 5, 6});
    EXPECT_EQ(box, BoundsInt({1, 1, 1}, {3, 4, 5}));
}

}  // namespace
}  // namespace engine
