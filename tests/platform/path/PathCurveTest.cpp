// The arc-length shape of waypoint paths.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/path/PathCurve.h"

namespace {

using engine::PathCurve;
using engine::PathWaypoint;
using engine::Vector3;

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

const PathCurve kElbow({{{0, 0, 0}}, {{10, 0, 0}}, {{10, 0, 5}}});

TEST(PathCurve, StraightStretchesMeasureTheirLengthsAndClampOutsideThePath) {
    EXPECT_FLOAT_EQ(kElbow.length(), 15.0f);
    EXPECT_FLOAT_EQ(kElbow.WaypointDistance(1), 10.0f);
    EXPECT_FLOAT_EQ(kElbow.WaypointDistance(2), 15.0f);
    struct Case {
        float distance;
        Vector3 point;
    };
    for (const Case& c : {Case{-3, {0, 0, 0}}, Case{4, {4, 0, 0}}, Case{12.5f, {10, 0, 2.5f}}, Case{40, {10, 0, 5}}}) {
        SCOPED_TRACE(c.distance);
        ExpectNear(kElbow.PointAt(c.distance), c.point);
    }
}

TEST(PathCurve, DirectionFollowsTheStretchOrLooksAhead) {
    ExpectNear(kElbow.DirectionAt(5), {1, 0, 0});
    ExpectNear(kElbow.DirectionAt(10), {0, 0, 1});  // a waypoint faces the stretch after it
    ExpectNear(kElbow.DirectionAt(15), {0, 0, 1});  // the end faces along the last stretch
    // Looking 5 ahead from 10 before the elbow's corner: towards (10, 0, 0) then beyond it.
    ExpectNear(kElbow.DirectionAt(5, 5), {1, 0, 0});
    ExpectNear(kElbow.DirectionAt(10, 5), {0, 0, 1});
    ExpectNear(kElbow.DirectionAt(8, 4), Vector3(2, 0, 2).normalized());
}

TEST(PathCurve, HandlesBendAStretchAndItsLengthIsTheArcLength) {
    // The usual cubic approximation of a quarter circle of radius 10 around the origin.
    const float k = 10.0f * 0.5522847f;
    const PathCurve arc({{{10, 0, 0}, std::nullopt, Vector3(10, 0, k)}, {{0, 0, 10}, Vector3(k, 0, 10), std::nullopt}});
    EXPECT_NEAR(arc.length(), 10.0f * std::numbers::pi_v<float> / 2, 0.01f);
    // Halfway along the arc is the circle's point at 45 degrees.
    const float half = 10.0f * std::numbers::sqrt2_v<float> / 2;
    ExpectNear(arc.PointAt(arc.length() / 2), {half, 0, half}, 0.02f);
    ExpectNear(arc.DirectionAt(0), {0, 0, 1}, 0.05f);
}

TEST(PathCurve, ReversedRunsFromTheLastWaypointWithItsHandlesSwapped) {
    const PathCurve bent({{{0, 0, 0}, std::nullopt, Vector3(0, 0, 5)}, {{10, 0, 0}}});
    const PathCurve back = bent.Reversed();
    EXPECT_NEAR(back.length(), bent.length(), 1e-3f);
    ExpectNear(back.PointAt(0), {10, 0, 0});
    ExpectNear(back.PointAt(back.length() / 4), bent.PointAt(bent.length() * 3 / 4), 1e-2f);
}

TEST(PathCurve, TooFewWaypointsStandStill) {
    const PathCurve one({{{3, 1, 2}}});
    EXPECT_EQ(one.length(), 0.0f);
    ExpectNear(one.PointAt(5), {3, 1, 2});
    ExpectNear(one.DirectionAt(0), Vector3::zero);
    EXPECT_EQ(PathCurve().waypointCount(), 0);
    ExpectNear(PathCurve().PointAt(1), Vector3::zero);
}

}  // namespace
