/*
 * Pins down the results of the 2D and 3D vector helpers: component copies, offsets, scaling,
 * snapping, clamping, signed angles, rotations and points on arcs and spheres. Fixed inputs are
 * compared with worked values, with a tolerance where trigonometry rounds. Random positions have
 * no single right answer, so those tests check over many draws what must hold for each one, such
 * as its distance from the centre. The random generator is shared state, so each of those tests
 * seeds it before drawing.
 */
#include <gtest/gtest.h>

#include "foundations/extensions/Vector2Extension.h"
#include "foundations/extensions/Vector3Extension.h"
#include "platform/engine/Random.h"
#include "tests/support/MathAssertions.h"

using engine::Rect;
using engine::Vector2;
using engine::Vector3;
using engine::testing_support::Near;

TEST(Vector2Extension, CopiesAndProducts) {
    const Vector2 v(2, 3);
    EXPECT_TRUE(Vector2Extension::ToV3(v).Equals(Vector3(2, 3, 0)));
    EXPECT_TRUE(Vector2Extension::XZV3(v).Equals(Vector3(2, 0, 3)));
    EXPECT_TRUE(Vector2Extension::NewY(v, 7).Equals(Vector2(2, 7)));
    EXPECT_TRUE(Vector2Extension::OffsetX(v, 1).Equals(Vector2(3, 3)));
    EXPECT_TRUE(Vector2Extension::ScaleY(v, 2).Equals(Vector2(2, 6)));
    EXPECT_TRUE(Vector2Extension::Multiple(v, Vector2(2, -1)).Equals(Vector2(4, -3)));
    // A zero divisor is not caught: 3 / 0 follows floating-point rules and gives infinity, while x
    // is simply 2 / 2 = 1.
    EXPECT_TRUE(Vector2Extension::Divide(v, Vector2(2, 0)).Equals(Vector2(1, INFINITY)));
}

TEST(Vector2Extension, SignedAnglesAreNegativeWhenTheCrossProductIsNot) {
    // The angle is measured from the +x axis, counter-clockwise positive. Only a cross product
    // above zero gives a positive sign, so (-1, 0), where it is zero, yields -180 and not 180. The
    // zero vector gives 0.
    const struct {
        Vector2 v;
        float angle;
    } cases[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{0, -1}, -90}, {{-1, 0}, -180}, {{0, 0}, 0},
                 {{1, 1}, 45}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Vector2Extension::Angle(c.v), c.angle, 1e-3f) << c.v.x << "," << c.v.y;
    }
    // The turn runs from the first vector to the second, here clockwise from up to right, hence
    // the minus.
    EXPECT_NEAR(Vector2Extension::AngleTo(Vector2(0, 1), Vector2(1, 0)), -90, 1e-3f);
}

TEST(Vector2Extension, RotationAndArcsKeepTheLength) {
    EXPECT_TRUE(Near(Vector2Extension::RotateBy(Vector2(2, 0), 90), Vector2(0, 2)));
    EXPECT_TRUE(Vector2Extension::RotateBy(Vector2(0, 0), 45).Equals(Vector2(0, 0)));
    // The centre is (1, 1) and the radius 2, so at 180 degrees x is 1 - 2 = -1 and y stays 1.
    EXPECT_TRUE(Near(Vector2Extension::PositionOnArc(Vector2(1, 1), 2, 180), Vector2(-1, 1)));
    engine::Random::InitState(7);
    for (int i = 0; i < 200; ++i) {
        // The outer radius comes before the inner one. Between 0 and 90 degrees neither component
        // of the offset may be negative, apart from rounding.
        const Vector2 p = Vector2Extension::RandomPositionInSector(Vector2(5, 5), 3, 1, 0, 90);
        const Vector2 offset = p - Vector2(5, 5);
        ASSERT_GE(offset.magnitude(), 1 - 1e-4f);
        ASSERT_LE(offset.magnitude(), 3 + 1e-4f);
        ASSERT_GE(offset.x, -1e-4f);
        ASSERT_GE(offset.y, -1e-4f);
        // From -90 to 90 degrees the arc covers the right half of the circle, so only x has a sign
        // to check.
        const Vector2 onArc = Vector2Extension::RandomPositionOnArc(Vector2(0, 0), 2, -90, 90);
        ASSERT_NEAR(onArc.magnitude(), 2, 1e-4f);
        ASSERT_GE(onArc.x, -1e-4f);
    }
}

TEST(Vector2Extension, SnapClampLerpAndUniformity) {
    // Snapping rounds to the nearest multiple, halves to the even one: 5 / 2 = 2.5 becomes 2 and
    // gives 4. A step of 0 leaves the component alone.
    EXPECT_TRUE(Vector2Extension::SnapBy(Vector2(5, 7), Vector2(2, 0)).Equals(Vector2(4, 7)));
    // 7 / 2 = 3.5 goes to 4 and gives 8; -5 / 2 = -2.5 goes to -2 and gives -4.
    EXPECT_TRUE(Vector2Extension::SnapBy(Vector2(7, -5), Vector2(2, 2)).Equals(Vector2(8, -4)));
    EXPECT_TRUE(Vector2Extension::IsUniformScale(Vector2(1, 1.0000001f)));
    EXPECT_FALSE(Vector2Extension::IsUniformScale(Vector2(1, 1.001f)));
    const Vector2 a(0, 0), b(10, 20);
    // The factor is held to 0..1, so 2 and -1 stop at the end points instead of running past them.
    EXPECT_TRUE(Vector2Extension::Lerp(a, b, 2).Equals(b));
    EXPECT_TRUE(Vector2Extension::Lerp(a, b, -1).Equals(a));
    // Min is tested first: inverted bounds.
    EXPECT_TRUE(Vector2Extension::Clamp(Vector2(15, 5), Vector2(10, 10), Vector2(0, 0)).Equals(Vector2(0, 10)));
    EXPECT_TRUE(Vector2Extension::Clamp(Vector2(-1, 9), Rect(0, 0, 4, 4)).Equals(Vector2(0, 4)));
}

TEST(Vector3Extension, CopiesOffsetsAndScales) {
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(Vector3Extension::XZV2(v).Equals(Vector2(1, 3)));
    EXPECT_TRUE(Vector3Extension::NewXZ(v, 7, 8).Equals(Vector3(7, 2, 8)));
    EXPECT_TRUE(Vector3Extension::OffsetYZ(v, 1, 1).Equals(Vector3(1, 3, 4)));
    EXPECT_TRUE(Vector3Extension::ScaleXY(v, 2, 3).Equals(Vector3(2, 6, 3)));
    EXPECT_TRUE(Vector3Extension::GetScaled(v, Vector3(2, 2, 2)).Equals(Vector3(2, 4, 6)));
    // On z, 2.5 with step 1 goes down to the even 2.
    EXPECT_TRUE(Vector3Extension::SnapBy(Vector3(5, 7, 2.5f), Vector3(2, 0, 1)).Equals(Vector3(4, 7, 2)));
    EXPECT_TRUE(Vector3Extension::IsUniformScale(Vector3(2, 2, 2)));
    EXPECT_FALSE(Vector3Extension::IsUniformScale(Vector3(2, 2, 3)));
}

TEST(Vector3Extension, AnglesAboutAnAxisKeepThePositiveSignAtZero) {
    // Opposite vectors have a zero cross product, so the axis cannot decide the sign; both axes
    // give +180, where the 2D helper gives -180.
    EXPECT_NEAR(Vector3Extension::AngleTo(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1)), 180, 1e-3f);
    EXPECT_NEAR(Vector3Extension::AngleTo(Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, -1, 0)), 180, 1e-3f);
    // The angle runs from +x towards +z and ignores height, which is why (1, 5, 0) gives 0.
    const struct {
        Vector3 v;
        float angle;
    } cases[] = {{{0, 0, 1}, 90}, {{0, 0, -1}, -90}, {{-1, 0, 0}, 180}, {{1, 5, 0}, 0}};
    for (const auto& c : cases) EXPECT_NEAR(Vector3Extension::AngleOnXZ(c.v), c.angle, 1e-3f);
    // A positive turn about +y takes +x to -z, the opposite sense to AngleOnXZ, which would call
    // that result -90.
    EXPECT_TRUE(Near(Vector3Extension::RotateBy(Vector3(1, 0, 0), 90, Vector3(0, 1, 0)), Vector3(0, 0, -1)));
}

TEST(Vector3Extension, ArcsLieInTheHorizontalPlaneAtTheCentreHeight) {
    // At 90 degrees the radius goes entirely into z: 2 + 3 = 5, with x and the height unchanged.
    EXPECT_TRUE(Near(Vector3Extension::PositionOnArcXZ(Vector3(1, 5, 2), 3, 90), Vector3(1, 5, 5)));
    engine::Random::InitState(3);
    for (int i = 0; i < 100; ++i) {
        // The height is compared without a tolerance: it must equal the centre's exactly.
        ASSERT_EQ(Vector3Extension::RandomPositionOnArcXZ(Vector3(0, 4, 0), 1, 0, 360).y, 4);
        ASSERT_EQ(Vector3Extension::RandomPositionInSectorXZ(Vector3(0, -2, 0), 2, 1, 0, 45).y, -2);
    }
}

TEST(Vector3Extension, SpherePointsKeepTheirDistance) {
    engine::Random::InitState(11);
    const Vector3 center(1, 2, 3);
    Vector3 sum;
    for (int i = 0; i < 2000; ++i) {
        const Vector3 on = Vector3Extension::RandomPositionOnSphere(center, 2);
        ASSERT_NEAR((on - center).magnitude(), 2, 1e-4f);
        // For evenly spread points the mean of 2000 offsets of length 2 has a length of about 2 /
        // sqrt(2000) = 0.045, well under the limit below, while a favoured side would push it up.
        sum = sum + (on - center);
        const float inside = (Vector3Extension::RandomPositionInSphere(center, 3, 1) - center).magnitude();
        ASSERT_GE(inside, 1 - 1e-4f);
        ASSERT_LE(inside, 3 + 1e-4f);
    }
    // Spread over the whole sphere: the mean offset is near the centre.
    EXPECT_LT((sum / 2000.0f).magnitude(), 0.15f);
}

TEST(Vector3Extension, ClampIntoABox) {
    // The box is given by centre and size, so it reaches from -1 to 1 on each axis.
    const engine::Bounds box(Vector3(0, 0, 0), Vector3(2, 2, 2));
    EXPECT_TRUE(Vector3Extension::Clamp(Vector3(5, -5, 0.5f), box).Equals(Vector3(1, -1, 0.5f)));
}
