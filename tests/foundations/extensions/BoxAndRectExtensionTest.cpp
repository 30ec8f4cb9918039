/*
 * Compares box and rectangle helpers with results worked out by hand: conversions, altered copies,
 * merges, containment and random points. Boxes are built from a centre and a size, rectangles from
 * a min corner and a size, so the same shape has different numbers in the two forms. The tests
 * share nothing but the engine's random generator, which the random-point tests seed before their
 * first draw so that runs repeat.
 */
#include <gtest/gtest.h>

#include "foundations/extensions/BoundsExtension.h"
#include "foundations/extensions/ExtensionErrors.h"
#include "foundations/extensions/RectExtension.h"
#include "platform/engine/Random.h"

using engine::Bounds;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

bool Same(const Rect& a, const Rect& b) { return a.Equals(b); }
// Center and size are the two values a box is built from, so comparing both catches a helper that
// moves a box as well as one that resizes it.
bool Same(const Bounds& a, const Bounds& b) { return a.center.Equals(b.center) && a.size().Equals(b.size()); }

}  // namespace

TEST(BoundsExtension, CornersAndConversion) {
    // Half the size is (2, 3, 4), so this box runs from (-1, -1, -1) to (3, 5, 7), which gives the
    // corner values below.
    const Bounds box(Vector3(1, 2, 3), Vector3(4, 6, 8));
    const std::vector<Vector3> corners = BoundsExtension::GetVertices(box);
    ASSERT_EQ(corners.size(), 8u);
    // The order of the corners is fixed, since callers may index them: 0 is the min corner, 2 has
    // max x and y on the near z face, and 7 has min x and max y on the far one.
    EXPECT_TRUE(corners[0].Equals(Vector3(-1, -1, -1)));
    EXPECT_TRUE(corners[2].Equals(Vector3(3, 5, -1)));
    EXPECT_TRUE(corners[7].Equals(Vector3(-1, 5, 7)));
    EXPECT_TRUE(Same(BoundsExtension::ToRect(box), Rect(-1, -1, 4, 6)));
    // Going back to a box loses depth: the centre is (-1 + 4/2, -1 + 6/2) = (1, 2), with z zero in
    // both centre and size.
    EXPECT_TRUE(Same(RectExtension::ToBounds(Rect(-1, -1, 4, 6)), Bounds(Vector3(1, 2, 0), Vector3(4, 6, 0))));
    // A box has four edges along each axis, so the sum is 4 * (1 + 2 + 3) = 24.
    EXPECT_EQ(BoundsExtension::GetPerimeter(Bounds(Vector3(), Vector3(1, 2, 3))), 24);
}

TEST(BoundsExtension, CopiesKeepCentreOrSize) {
    const Bounds box(Vector3(1, 1, 1), Vector3(2, 2, 2));
    // NewYZ replaces coordinates of the centre, whereas NewWD on the next line replaces the x and
    // z of the size and leaves the centre alone.
    EXPECT_TRUE(Same(BoundsExtension::NewYZ(box, 5, 6), Bounds(Vector3(1, 5, 6), Vector3(2, 2, 2))));
    EXPECT_TRUE(Same(BoundsExtension::NewWD(box, 4, 6), Bounds(Vector3(1, 1, 1), Vector3(4, 2, 6))));
    EXPECT_TRUE(Same(BoundsExtension::NewSize(box, Vector3(6, 6, 6)), Bounds(Vector3(1, 1, 1), Vector3(6, 6, 6))));
    EXPECT_TRUE(Same(BoundsExtension::GetScaled(box, 1, 2, 3), Bounds(Vector3(1, 1, 1), Vector3(2, 4, 6))));
    EXPECT_TRUE(Same(BoundsExtension::GetScaled(box, Vector3(1, 2, 3)), BoundsExtension::GetScaled(box, 1, 2, 3)));
    // Min corner out by (1, 1, 1), max corner out by (3, 0, 0).
    EXPECT_TRUE(Same(BoundsExtension::GetZoomed(box, Vector3(1, 1, 1), Vector3(3, 0, 0)),
                     Bounds(Vector3(2, 0.5f, 0.5f), Vector3(6, 3, 3))));
    // A single amount moves both ends of each axis, so the size becomes 2 + 2 * -2 = -2. Negative
    // sizes are not clamped to zero.
    EXPECT_TRUE(Same(BoundsExtension::GetZoomed(box, -2), Bounds(Vector3(1, 1, 1), Vector3(-2, -2, -2))));
    // On x the box spans 0 to 2 and grows to reach 5, so the centre moves to 2.5. The point's y
    // and z already lie inside.
    EXPECT_TRUE(Same(BoundsExtension::GetMerged(box, Vector3(5, 1, 1)), Bounds(Vector3(2.5f, 1, 1), Vector3(5, 2, 2))));
}

TEST(BoundsExtension, ContainmentUsesTheBoxPointTest) {
    const Bounds box(Vector3(0, 0, 0), Vector3(4, 4, 4));
    EXPECT_TRUE(BoundsExtension::Contains(box, box));  // the box's max faces belong to it
    EXPECT_TRUE(BoundsExtension::Contains(box, Bounds(Vector3(1, 1, 1), Vector3(1, 1, 1))));
    // The inner box spans 1.5 to 2.5 on x, past the outer face at 2, so one end outside is enough
    // to fail.
    EXPECT_FALSE(BoundsExtension::Contains(box, Bounds(Vector3(2, 0, 0), Vector3(1, 1, 1))));
}

TEST(BoundsExtension, RandomPointsInsideAndOnFaces) {
    engine::Random::InitState(5);
    const Bounds flat(Vector3(0, 0, 0), Vector3(2, 2, 0));
    const Bounds box(Vector3(0, 0, 0), Vector3(2, 4, 6));
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(box.Contains(BoundsExtension::RandomPosition(box)));
        const Vector3 p = BoundsExtension::RandomPositionOnEdge(box);
        // The comparison is exact, so the coordinate that puts a point on a face must be the bound
        // itself, not a value rounded close to it.
        const bool onFace = p.x == 1 || p.x == -1 || p.y == 2 || p.y == -2 || p.z == 3 || p.z == -3;
        ASSERT_TRUE(onFace && box.Contains(p));
        // With no depth, whichever face is picked, z can only be 0.
        ASSERT_EQ(BoundsExtension::RandomPositionOnEdge(flat).z, 0);
    }
}

TEST(RectExtension, CopiesMoveOrKeepTheMinCorner) {
    const Rect r(0, 0, 4, 2);
    // The new centre less half the size gives the min corner: (10 - 2, 10 - 1) = (8, 9).
    EXPECT_TRUE(Same(RectExtension::NewCenter(r, Vector2(10, 10)), Rect(8, 9, 4, 2)));
    EXPECT_TRUE(Same(RectExtension::NewSize(r, Vector2(6, 6)), Rect(0, 0, 6, 6)));
    EXPECT_TRUE(Same(RectExtension::NewXY(r, 3, 4), Rect(3, 4, 4, 2)));
    EXPECT_TRUE(Same(RectExtension::NewWH(r, 1, 1), Rect(0, 0, 1, 1)));
    const Rect square(0, 0, 2, 2);
    // Zooming adds the amount on every side, 2 + 2 * 1 = 4, while scaling on the next line
    // multiplies about the centre, 2 * 2 = 4. The two agree here only because of the numbers
    // chosen.
    EXPECT_TRUE(Same(RectExtension::GetZoomed(square, 1), Rect(-1, -1, 4, 4)));
    EXPECT_TRUE(Same(RectExtension::GetScaled(square, 2), Rect(-1, -1, 4, 4)));
    // The first vector pushes the min corner out and the second the max corner: x spans 0 to 4 and
    // y spans -1 to 2.
    EXPECT_TRUE(Same(RectExtension::GetZoomed(square, Vector2(0, 1), Vector2(2, 0)), Rect(0, -1, 4, 3)));
    EXPECT_TRUE(Same(RectExtension::GetMerged(Rect(0, 0, 1, 1), Vector2(-1, 3)), Rect(-1, 0, 2, 3)));
    EXPECT_TRUE(Same(RectExtension::GetMerged(Rect(0, 0, 1, 1), Rect(2, -1, 1, 1)), Rect(0, -1, 3, 2)));
    EXPECT_EQ(RectExtension::GetPerimeter(Rect(0, 0, 2, 3)), 10);
    const std::vector<Vector2> corners = RectExtension::GetVertices(Rect(1, 2, 3, 4));
    ASSERT_EQ(corners.size(), 4u);
    // Corners go round the outline: index 1 is max x with min y, and index 3 is min x with max y.
    EXPECT_TRUE(corners[1].Equals(Vector2(4, 2)));
    EXPECT_TRUE(corners[3].Equals(Vector2(1, 6)));
}

TEST(RectExtension, ContainsNeedsBothCornersAndIntersectsExactlyOne) {
    const Rect source(0, 0, 10, 10);
    // Both answers come from testing the target's min and max corners against the source, whose
    // max edges are excluded. Rect(-5, 2, 20, 3) has corners (-5, 2) and (15, 5), both outside, so
    // it does not count as intersecting although it overlaps the source.
    const struct {
        Rect target;
        bool contains, intersects;
    } cases[] = {
        {source, false, true},                 // its own max corner lies on the excluded edges
        {Rect(2, 2, 3, 3), true, false},       // wholly inside
        {Rect(5, 5, 10, 10), false, true},     // starts inside, ends outside
        {Rect(-5, 2, 20, 3), false, false},    // crosses from side to side
        {Rect(20, 20, 1, 1), false, false},    // outside
        {Rect(2, 2, 8, 3), false, true},       // reaches the max edge
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RectExtension::Contains(source, c.target), c.contains) << c.target.x << "," << c.target.width;
        EXPECT_EQ(RectExtension::Intersects(source, c.target), c.intersects) << c.target.x << "," << c.target.width;
    }
}

TEST(RectExtension, RandomPointsOnTheBoundary) {
    engine::Random::InitState(9);
    const Rect r(1, 2, 4, 2);
    int onEdge[4] = {0, 0, 0, 0};
    for (int i = 0; i < 3000; ++i) {
        const Vector2 inside = RectExtension::RandomPosition(r);
        ASSERT_TRUE(inside.x >= 1 && inside.x <= 5 && inside.y >= 2 && inside.y <= 4);
        const Vector2 p = RectExtension::RandomPositionOnEdge(r);
        ASSERT_TRUE(p.x >= 1 && p.x <= 5 && p.y >= 2 && p.y <= 4);
        // A corner point lies on two edges but is counted once, for the first edge that matches.
        // The final branch catches points that are on no edge at all.
        if (p.y == 2) ++onEdge[0];
        else if (p.x == 5) ++onEdge[1];
        else if (p.y == 4) ++onEdge[2];
        else if (p.x == 1) ++onEdge[3];
        else FAIL() << p.x << "," << p.y;
    }
    // Weighted by edge length: 4, 2, 4, 2 of 12.
    EXPECT_NEAR(onEdge[0] / 3000.0, 4 / 12.0, 0.04);
    EXPECT_NEAR(onEdge[1] / 3000.0, 2 / 12.0, 0.04);
    // With no width, both long edges lie at x = 3, so every point drawn must have that x.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(RectExtension::RandomPositionOnEdge(Rect(3, 0, 0, 5)).x, 3);
    try {
        // A rectangle of zero perimeter has no edge to choose by length, so the call throws
        // instead of returning a point.
        RectExtension::RandomPositionOnEdge(Rect(3, 3, 0, 0));
        FAIL() << "no error raised";
    } catch (const ExtensionError& error) {
        EXPECT_STREQ(error.what(), "unexpected result");
    }
}
