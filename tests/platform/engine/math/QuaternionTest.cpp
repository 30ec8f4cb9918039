/*
 * Fixes the conventions of the rotation type: which way positive angles turn, the order in which
 * Euler angles and products apply, and what degenerate input gives. Vectors are rotated and
 * compared with known directions, then rotations are turned back into angles and compared with
 * their source. Since a quaternion and its negation describe the same turn, many checks compare
 * rotations and not raw components. The later tests cover interpolation, which must take the short
 * way round, and indexing.
 */
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "tests/support/MathAssertions.h"

namespace engine {
namespace {

using testing_support::Near;
using testing_support::SameRotation;

// One row of the rotation table: turning input by rotation must give expected, and name labels a
// failure.
struct RotationCase {
    const char* name;
    Quaternion rotation;
    Vector3 input;
    Vector3 expected;
};

TEST(QuaternionTest, RotatesVectorsLeftHandedWithYUp) {
    // In the combined Euler row, roll takes right to up, pitch takes up to forward and yaw takes
    // forward to right. The composition row tells the orders apart: pitch first gives down,
    // whereas yaw first would give right. Looking along up and turning to the opposite direction
    // are the cases where a cross product vanishes, so an axis must be found another way.
    const RotationCase cases[] = {
        {"identity", Quaternion::identity, {1, 2, 3}, {1, 2, 3}},
        {"yaw 90 turns forward to right", Quaternion::Euler(0, 90, 0), Vector3::forward,
         Vector3::right},
        {"yaw 90 turns right to back", Quaternion::Euler(0, 90, 0), Vector3::right, Vector3::back},
        {"pitch 90 turns forward to down", Quaternion::Euler(90, 0, 0), Vector3::forward,
         Vector3::down},
        {"roll 90 turns right to up", Quaternion::Euler(0, 0, 90), Vector3::right, Vector3::up},
        {"roll, then pitch, then yaw", Quaternion::Euler(90, 90, 90), Vector3::right,
         Vector3::right},
        {"axis angle about up", Quaternion::AngleAxis(-90, Vector3::up), Vector3::forward,
         Vector3::left},
        {"axis is normalised", Quaternion::AngleAxis(180, {0, 0, 5}), {1, 1, 0}, {-1, -1, 0}},
        {"zero axis gives identity", Quaternion::AngleAxis(45, Vector3::zero), {1, 2, 3},
         {1, 2, 3}},
        {"look rotation maps forward", Quaternion::LookRotation(Vector3::right), Vector3::forward,
         Vector3::right},
        {"look rotation keeps up", Quaternion::LookRotation(Vector3::right), Vector3::up,
         Vector3::up},
        {"look rotation along up", Quaternion::LookRotation(Vector3::up), Vector3::forward,
         Vector3::up},
        {"from-to rotation", Quaternion::FromToRotation(Vector3::up, Vector3::right), Vector3::up,
         Vector3::right},
        {"from-to opposite", Quaternion::FromToRotation(Vector3::forward, Vector3::back),
         Vector3::forward, Vector3::back},
        {"composition applies right first",
         Quaternion::Euler(0, 90, 0) * Quaternion::Euler(90, 0, 0), Vector3::forward,
         Vector3::down},
        {"inverse undoes", Quaternion::Inverse(Quaternion::Euler(30, 40, 50)) *
                               Quaternion::Euler(30, 40, 50),
         {1, 2, 3}, {1, 2, 3}},
    };
    for (const RotationCase& c : cases) {
        EXPECT_TRUE(Near(c.rotation * c.input, c.expected)) << c.name;
    }
}

TEST(QuaternionTest, LookRotationWithZeroForwardIsIdentityAndLogs) {
    // The capture must exist before the call, or the message would be missed.
    LogCapture capture;
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero) == Quaternion::identity);
    EXPECT_TRUE(capture.Contains(LogLevel::Info, "Look rotation viewing vector is zero"));
}

TEST(QuaternionTest, EulerAnglesRoundTrip) {
    // These angles are already in the form that eulerAngles returns: pitch within 0 to 90 or 270
    // to 360, and no roll at exactly 90 or 270. Other angles describe a valid rotation but come
    // back as different numbers, so they belong in the next test.
    const Vector3 cases[] = {{0, 0, 0},     {10, 20, 30},   {45, 0, 0},      {0, 270, 0},
                             {0, 0, 359},   {80, 200, 300}, {300, 10, 170},  {89, 45, 45},
                             {271, 1, 2},   {90, 30, 0},    {270, 120, 0},   {0.5f, 359.5f, 0}};
    for (const Vector3& angles : cases) {
        const Vector3 euler = Quaternion::Euler(angles).eulerAngles();
        // The tolerance is wide because near a pitch of 90 or 270 a tiny error in the sine becomes
        // a much larger one in the angle.
        EXPECT_TRUE(Near(euler, angles, 0.02f)) << angles.x << " " << angles.y << " " << angles.z;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(euler), Quaternion::Euler(angles)));
    }
}

TEST(QuaternionTest, EulerAnglesAreWrappedIntoZeroTo360) {
    struct Case {
        Vector3 input;
        Vector3 expected;
    };
    // A pitch of 120 becomes 180 - 120 = 60. At pitch 90 only yaw minus roll matters, so 30 and 20
    // come back as yaw 10 and roll 0.
    const Case cases[] = {
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, 720}, {0, 0, 0}},
        // Pitch beyond 90 comes back as the equivalent pitch below 90 with yaw and roll flipped.
        {{120, 0, 0}, {60, 180, 180}},
        // At +-90 pitch, roll folds into yaw.
        {{90, 30, 20}, {90, 10, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.input).eulerAngles(), c.expected, 0.02f))
            << c.input.x << " " << c.input.y << " " << c.input.z;
    }
}

TEST(QuaternionTest, AngleEqualityAndNormalisation) {
    const Quaternion a = Quaternion::Euler(0, 30, 0);
    const Quaternion b = Quaternion::Euler(0, 100, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 70.0f, 1e-3f);
    EXPECT_FLOAT_EQ(Quaternion::Angle(a, a), 0.0f);
    // The same rotation with the opposite sign: Angle must see no difference, while == must.
    const Quaternion negated{-a.x, -a.y, -a.z, -a.w};
    EXPECT_FLOAT_EQ(Quaternion::Angle(a, negated), 0.0f);
    EXPECT_FALSE(a == negated);  // dot is -1
    EXPECT_TRUE(a == Quaternion(a.x + 1e-7f, a.y, a.z, a.w));
    // A zero quaternion has no direction to scale, so it falls back to identity.
    EXPECT_TRUE(Quaternion(0, 0, 0, 0).normalized().Equals(Quaternion::identity));
    EXPECT_TRUE(Quaternion(0, 0, 0, 2).normalized().Equals(Quaternion::identity));

    float angle = 0;
    Vector3 axis;
    Quaternion::AngleAxis(60, Vector3::up).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 60.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::up));
}

TEST(QuaternionTest, InterpolationTakesTheShorterArc) {
    const Quaternion from = Quaternion::Euler(0, 10, 0);
    const Quaternion to = Quaternion::Euler(0, 350, 0);
    // From 10 to 350 the short way passes through 0; the long way would have its midpoint at 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, to, 0.5f), Quaternion::identity));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, to, 0.5f), Quaternion::identity));
    const Quaternion start = Quaternion::identity;
    const Quaternion end = Quaternion::Euler(0, 90, 0);
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 0.25f), Quaternion::Euler(0, 22.5f, 0)));
    // The clamped form stops at the end for t = 2, while the unclamped one below goes on to 180
    // degrees.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(start, end, 2.0f), end));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(start, end, 2.0f),
                             Quaternion::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(start, end, -1.0f), start));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::RotateTowards(start, end, 30), start), 30.0f, 1e-3f);
    // A step larger than the remaining 90 degrees stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(start, end, 500), end));
}

TEST(QuaternionTest, IndexerThrowsOutsideTheComponents) {
    Quaternion q{1, 2, 3, 4};
    // Components are indexed in the order x, y, z, w.
    EXPECT_FLOAT_EQ(q[3], 4.0f);
    q[0] = 5;
    EXPECT_FLOAT_EQ(q.x, 5.0f);
    EXPECT_THROW(q[4], std::out_of_range);
    EXPECT_THROW(q[-1], std::out_of_range);
}

}  // namespace
}  // namespace engine
