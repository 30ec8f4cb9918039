// Keyframe curves: Hermite segments, holding outside the keys, key order and the editor form.

#include <gtest/gtest.h>

#include <limits>

#include "platform/animation/AnimationCurve.h"
#include "platform/engine/Log.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;

// Given as a tangent, infinity turns a segment into a step: the value of its left key holds until
// the time of the next key.
constexpr float kInf = std::numeric_limits<float>::infinity();

struct EvaluateCase {
    const char* what;
    std::vector<Keyframe> keys;
    float time;
    float expected;
};

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsOutsideTheKeys) {
    const std::vector<Keyframe> line{{0, 0, 1, 1}, {2, 2, 1, 1}};
    const std::vector<Keyframe> flat{{0, 0, 0, 0}, {1, 1, 0, 0}};
    // Segments are cubic Hermite curves over u, the share of the segment already passed. With flat
    // tangents at u = 0.25 the rise is 3u² - 2u³ = 0.1875 - 0.03125 = 0.15625. Tangents are slopes
    // per unit of time, so they are multiplied by the span: an out tangent of 4 over a span of 2
    // adds 0.125 × 2 × 4 = 1 at u = 0.5.
    const std::vector<EvaluateCase> cases{
        {"empty curve", {}, 0.5f, 0.0f},
        {"single key", {{3, 7, 0, 0}}, -10.0f, 7.0f},
        {"matching tangents give a straight line", line, 0.5f, 0.5f},
        {"flat tangents ease in and out", flat, 0.25f, 0.15625f},
        {"flat tangents at the middle", flat, 0.5f, 0.5f},
        {"tangents scale with the segment span", {{0, 0, 0, 4}, {2, 0, 0, 0}}, 1.0f, 1.0f},
        {"before the first key", line, -1.0f, 0.0f},
        {"after the last key", line, 5.0f, 2.0f},
        {"exactly on an inner key", {{0, 0, 0, 0}, {1, 5, 0, 0}, {2, 0, 0, 0}}, 1.0f, 5.0f},
        {"second segment", {{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 3, 2, 2}}, 1.5f, 1.875f},
        {"infinite out tangent steps", {{0, 1, 0, kInf}, {1, 4, 0, 0}}, 0.99f, 1.0f},
        {"infinite in tangent steps", {{0, 1, 0, 0}, {1, 4, kInf, 0}}, 0.5f, 1.0f},
        {"not-a-number time", line, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f) << c.what;
    }
}

TEST(AnimationCurve, KeepsKeysInTimeOrderAndRefusesASecondKeyAtOneTime) {
    // The keys arrive unsorted and two of them share time 1. The curve sorts them and keeps the
    // one listed first, so 10 stays and 99 is dropped.
    AnimationCurve curve({{2, 20}, {0, 0}, {1, 10}, {1, 99}});
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.keys()[1].value, 10.0f);
    EXPECT_FLOAT_EQ(curve.startTime(), 0.0f);
    EXPECT_FLOAT_EQ(curve.endTime(), 2.0f);

    // AddKey answers the index at which the key landed: 1.5 goes between 1 and 2, at index 2. A
    // time already taken or a NaN time gives -1 and leaves the length as it was.
    EXPECT_EQ(curve.AddKey({1.5f, 15}), 2);
    EXPECT_EQ(curve.AddKey({1.5f, 0}), -1);
    EXPECT_EQ(curve.AddKey({std::numeric_limits<float>::quiet_NaN(), 0}), -1);
    EXPECT_EQ(curve.AddKey({-1, 0}), 0);
    EXPECT_EQ(curve.length(), 5);
    EXPECT_FLOAT_EQ(curve.startTime(), -1.0f);

    EXPECT_FLOAT_EQ(AnimationCurve().endTime(), 0.0f);
}

TEST(AnimationCurve, ReadsItsEditorFormAndRefusesMalformedKeys) {
    const auto curve = AnimationCurve::FromJson(
        nlohmann::json::parse(R"([{"time": 1, "value": 2}, {"time": 0, "value": 0, "inTangent": 1, "outTangent": 3}])"),
        "Track");
    ASSERT_TRUE(curve);
    ASSERT_EQ(curve->length(), 2);
    EXPECT_FLOAT_EQ(curve->keys()[0].outTangent, 3.0f);
    EXPECT_FLOAT_EQ(curve->keys()[1].inTangent, 0.0f);

    // One bad key refuses the whole curve. The log capture is made anew for each text, so a
    // warning from an earlier case cannot satisfy the check.
    for (const char* text : {R"({"time": 0})", R"([{"value": 1}])", R"([{"time": "0", "value": 1}])",
                             R"([{"time": 0, "value": 1, "outTangent": null}])", "[3]"}) {
        engine::LogCapture log;
        EXPECT_FALSE(AnimationCurve::FromJson(nlohmann::json::parse(text), "Track")) << text;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Track: the curve is left empty")) << text;
    }
}

}  // namespace
