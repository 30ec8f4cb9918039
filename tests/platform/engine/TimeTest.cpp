/*
 * Checks how the engine's clocks advance as the driver steps frames of a chosen length. Scaled
 * time follows the time scale, unscaled time follows the frames, and real time also moves between
 * frames. Fixed steps are driven by accumulated scaled time, which a probe component records from
 * inside FixedUpdate.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Time.h"

using namespace engine;
using namespace engine_test;

namespace {

class TimeTest : public EngineTest {};

// Notes deltaTime as seen from inside the fixed step.
class FixedProbe : public Component {
public:
    std::vector<float> deltas;

protected:
    void FixedUpdate() override { deltas.push_back(Time::deltaTime()); }
};

}  // namespace

// Scaled time is 0.5 * 1 + 0.25 * 2 = 1.0, while unscaled time is 0.5 + 0.25 = 0.75.
TEST_F(TimeTest, ScaledUnscaledAndRealTimeAdvanceApart) {
    driver.Step(0.5f);
    Time::SetTimeScale(2.0f);
    driver.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
    EXPECT_EQ(Time::frameCount(), 2);

    // With a scale of zero, scaled time stands still at 1.0. The 3 s between frames reach the real
    // clock alone, so unscaled time goes from 0.75 to just 1.0.
    Time::SetTimeScale(0.0f);
    driver.manualClock()->Advance(3.0);  // real time runs on between frames
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 3.75f);
    driver.Step(0.25f);
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::unscaledTime(), 1.0f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 4.0f);
}

// A refused value leaves the previous setting in place and logs one error.
TEST_F(TimeTest, RefusesNegativeScaleAndNonPositiveFixedStep) {
    LogCapture capture;
    Time::SetTimeScale(-1.0f);
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
}

TEST_F(TimeTest, FixedStepsFollowTheAccumulatedScaledTime) {
    struct Case {
        float scale;
        std::vector<float> frames;
        int expectedSteps;
    };
    // A remainder carries over between frames: three frames of 0.01 s give one step and leave 0.01
    // s. At scale 0.5, two frames of 0.04 s add up to 0.04 s, hence two steps. The ten equal
    // frames show that rounding in the sum must not lose a step.
    const Case cases[] = {
        {1.0f, {0.02f}, 1},
        {1.0f, {0.1f}, 5},
        {1.0f, {0.01f, 0.01f, 0.01f}, 1},
        {1.0f, {0.019f}, 0},
        {0.5f, {0.04f, 0.04f}, 2},
        {0.0f, {1.0f}, 0},
        {1.0f, {0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f, 0.02f}, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.scale << ", frames " << c.frames.size());
        // Clears the engine before the new driver is made, so no time or probe from the previous
        // case affects the count.
        ResetEngine();
        FrameDriver frames;
        Time::SetTimeScale(c.scale);
        auto probe = SceneObject::Create("probe")->AddComponent<FixedProbe>();
        for (float frame : c.frames) frames.Step(frame);
        EXPECT_EQ(static_cast<int>(probe->deltas.size()), c.expectedSteps);
        for (float delta : probe->deltas) EXPECT_FLOAT_EQ(delta, 0.02f);
    }
}
