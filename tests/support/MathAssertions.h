/*
 * Compares vectors and rotations within a tolerance and returns a gtest AssertionResult, so
 * EXPECT_TRUE prints the values on failure. Vectors are judged axis by axis, rotations by the
 * angle between them.
 */
#pragma once
// Tolerant comparisons of math values for test expectations.

#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine::testing_support {

// The bound is inclusive and applies to each axis, not to the distance: being off by 0.00009 on
// all three axes passes, although the distance is about 0.00016.
inline ::testing::AssertionResult Near(const Vector3& actual, const Vector3& expected,
                                       float tolerance = 1e-4f) {
    // A NaN component makes its comparison false, so it counts as a mismatch.
    const bool close = std::fabs(actual.x - expected.x) <= tolerance &&
                       std::fabs(actual.y - expected.y) <= tolerance &&
                       std::fabs(actual.z - expected.z) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not ("
           << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The same rule for two axes.
inline ::testing::AssertionResult Near(const Vector2& actual, const Vector2& expected,
                                       float tolerance = 1e-4f) {
    const bool close = std::fabs(actual.x - expected.x) <= tolerance &&
                       std::fabs(actual.y - expected.y) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not ("
                                         << expected.x << ", " << expected.y << ")";
}

// Same rotation: q and -q count as equal.
inline ::testing::AssertionResult SameRotation(const Quaternion& actual,
                                               const Quaternion& expected,
                                               float toleranceDegrees = 0.01f) {
    // One angle in degrees replaces a comparison of components, which would tell q from -q. With
    // the default bound, 0.02 degrees fails.
    const float angle = Quaternion::Angle(actual, expected);
    if (angle <= toleranceDegrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
           << ") is " << angle << " degrees from (" << expected.x << ", " << expected.y << ", "
           << expected.z << ", " << expected.w << ")";
}

}  // namespace engine::testing_support
