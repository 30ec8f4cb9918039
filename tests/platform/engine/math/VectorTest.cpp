/*
 * Checks the float vectors of two, three and four components with hand-computed results. Two kinds
 * of equality run through the tests: == accepts tiny differences, while Equals wants the same
 * values, so the choice between them shows how exact a result must be. Other tests cover angles,
 * projection, movement and conversions, including what zero or tiny vectors give. The damping loop
 * is the one place where state passes from step to step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using testing_support::Near;

TEST(VectorTest, EqualityToleratesTinyDifferencesOnly) {
    // The tolerance lies between the two differences tried here: 0.000005 passes and 0.0001 does
    // not.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000005f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.0001f));
    EXPECT_FALSE(Vector3(1, 2, 3).Equals(Vector3(1, 2, 3.000005f)));
    EXPECT_TRUE(Vector2(0, 0) == Vector2(5e-6f, 0));
    EXPECT_TRUE(Vector4(1, 1, 1, 1) != Vector4(1, 1, 1, 1.001f));

    const float nan = std::nanf("");
    EXPECT_FALSE(Vector3(nan, 0, 0) == Vector3(nan, 0, 0));
    // Equals matches NaN with NaN, and below it matches 0 with -0.
    EXPECT_TRUE(Vector3(nan, 0, 0).Equals(Vector3(nan, 0, 0)));
    EXPECT_TRUE(Vector2(0.0f, 0.0f).Equals(Vector2(-0.0f, 0.0f)));
}

TEST(VectorTest, NormalisingTinyVectorsGivesZero) {
    EXPECT_TRUE(Near(Vector3(0, 3, 4).normalized(), {0, 0.6f, 0.8f}));
    // A length of 1e-6 is too short to give a reliable direction, so the result is exactly zero.
    EXPECT_TRUE(Vector3(0, 1e-6f, 0).normalized().Equals(Vector3::zero));
    EXPECT_TRUE(Vector2(1e-6f, 0).normalized().Equals(Vector2::zero));
    EXPECT_TRUE(Vector4(0, 0, 0, 1e-6f).normalized().Equals(Vector4::zero));
    Vector3 v{10, 0, 0};
    v.Normalize();
    EXPECT_TRUE(v.Equals(Vector3::right));
}

TEST(VectorTest, AnglesInDegrees) {
    struct Case {
        Vector3 from;
        Vector3 to;
        float angle;
    };
    // The last two rows show that the cut-off looks at both lengths together: 1e-8 with 1e-8
    // counts as having no angle, but 1e-8 with a unit vector still gives 90.
    const Case cases[] = {
        {Vector3::right, Vector3::up, 90},   {Vector3::right, Vector3::left, 180},
        {{1, 1, 0}, {2, 2, 0}, 0},           {Vector3::right, {1, 1, 0}, 45},
        {Vector3::zero, Vector3::up, 0},     {{1e-8f, 0, 0}, {0, 1e-8f, 0}, 0}, {{1e-8f, 0, 0}, Vector3::up, 90},
    };
    for (const Case& c : cases) EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-3f);
    // The axis decides the sign, so turning from forward to right about up is positive and to left
    // is negative.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90, 1e-3f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90, 1e-3f);
    EXPECT_NEAR(Vector2::Angle(Vector2::right, Vector2::up), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90, 1e-3f);
}

TEST(VectorTest, ProjectionsAndReflection) {
    const Vector3 v{3, 4, 5};
    // The length of the target must not matter: the dot product 8 over the squared length 4 is 2,
    // and 2 * (0, 2, 0) is (0, 4, 0).
    EXPECT_TRUE(Near(Vector3::Project(v, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Vector3::Project(v, Vector3::zero).Equals(Vector3::zero));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, {0, 2, 0}), {3, 0, 5}));
    // A zero normal defines no plane, so the vector comes back unchanged.
    EXPECT_TRUE(Vector3::ProjectOnPlane(v, Vector3::zero).Equals(v));
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0}));
    EXPECT_TRUE(Vector2::Reflect({1, -1}, Vector2::up) == Vector2(1, 1));
    EXPECT_TRUE(Near(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward));
    EXPECT_FLOAT_EQ(Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f);
    EXPECT_TRUE(Vector4::Project({1, 2, 3, 4}, {0, 0, 0, 2}) == Vector4(0, 0, 0, 4));
}

TEST(VectorTest, MovementAndInterpolation) {
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 3) == Vector3(3, 0, 0));
    // A step past the target lands exactly on it, hence the strict Equals.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, 30).Equals({10, 0, 0}));
    // A negative step moves away from the target.
    EXPECT_TRUE(Vector3::MoveTowards(Vector3::zero, {10, 0, 0}, -2) == Vector3(-2, 0, 0));
    EXPECT_TRUE(Vector2::MoveTowards(Vector2::zero, {0, 4}, 1) == Vector2(0, 1));
    EXPECT_TRUE(Vector3::Lerp(Vector3::zero, {10, 20, 30}, 1.5f).Equals({10, 20, 30}));
    EXPECT_TRUE(Vector3::LerpUnclamped(Vector3::zero, {10, 20, 30}, 1.5f) == Vector3(15, 30, 45));
    EXPECT_TRUE(Vector2::Lerp({0, 0}, {2, 4}, -1).Equals(Vector2::zero));
    // The length is 50, so the vector is scaled by 5 / 50.
    EXPECT_TRUE(Vector3::ClampMagnitude({0, 30, 40}, 5) == Vector3(0, 3, 4));
    EXPECT_TRUE(Vector3::ClampMagnitude({0, 3, 4}, 50).Equals({0, 3, 4}));
    EXPECT_TRUE(Vector2::ClampMagnitude({6, 8}, 5) == Vector2(3, 4));

    // Both vectors must start at zero, and velocity has to outlive the loop because each call
    // continues from it. The 600 frames make 10 seconds, over 33 smoothing times.
    Vector3 velocity;
    Vector3 position;
    for (int frame = 0; frame < 600; ++frame) {
        position = Vector3::SmoothDamp(position, {10, 0, 0}, velocity, 0.3f, Mathf::Infinity,
                                       1.0f / 60.0f);
        ASSERT_LE(position.x, 10.0f) << "overshot on frame " << frame;
    }
    EXPECT_TRUE(Near(position, {10, 0, 0}, 1e-3f));
}

TEST(VectorTest, ComponentWiseHelpersAndConversions) {
    EXPECT_TRUE(Vector3::Scale({1, 2, 3}, {2, 3, 4}).Equals({2, 6, 12}));
    EXPECT_TRUE(Vector3::Min({1, 5, 3}, {4, 2, 6}).Equals({1, 2, 3}));
    EXPECT_TRUE(Vector3::Max({1, 5, 3}, {4, 2, 6}).Equals({4, 5, 6}));
    EXPECT_TRUE(Vector2::Min({1, 5}, {4, 2}).Equals({1, 2}));
    EXPECT_TRUE((Vector2(6, 8) / Vector2(2, 4)).Equals({3, 2}));
    EXPECT_FLOAT_EQ(Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f);
    EXPECT_TRUE(Vector3(Vector2(1, 2)).Equals({1, 2, 0}));
    EXPECT_TRUE(Vector2(Vector3(1, 2, 3)).Equals({1, 2}));
    // Widening fills w with 0, and narrowing below drops w without dividing by it.
    EXPECT_TRUE(Vector4(Vector3(1, 2, 3)).Equals({1, 2, 3, 0}));
    EXPECT_TRUE(Vector3(Vector4(1, 2, 3, 4)).Equals({1, 2, 3}));
    // The turn is a quarter counter-clockwise, taking x to y.
    EXPECT_TRUE(Vector2::Perpendicular({1, 0}).Equals({0, 1}));

    Vector3 v{1, 2, 3};
    v[2] = 9;
    EXPECT_FLOAT_EQ(v.z, 9.0f);
    EXPECT_THROW(v[3], std::out_of_range);
    EXPECT_THROW(Vector2()[2], std::out_of_range);
    EXPECT_THROW(Vector4()[-1], std::out_of_range);
}

}  // namespace
}  // namespace engine
