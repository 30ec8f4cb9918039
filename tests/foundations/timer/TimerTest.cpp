/*
 * Exercises Timer by registering timers with lambdas that count or record their calls, then
 * stepping engine frames by hand and checking the counts. Nothing waits in real time: each Step
 * hands the engine one frame of the given length, and callbacks run inside that step unless a test
 * calls Cancel or SkipCurrentLoop directly. One TimerManager component, found in the scene, holds
 * the registered timers, so several tests also cover what happens when callbacks change the set of
 * timers during its pass. Most lambdas capture locals of the test by reference.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundations/timer/Timer.h"
#include "foundations/timer/TimerExtensions.h"
#include "platform/engine/Find.h"
#include "tests/support/EngineFixture.h"

using Ridgefell::Timer;

namespace {

class TimerTest : public engine_test::EngineTest {
protected:
    // Steps frames of `delta` until the predicate holds; the number of frames, or -1.
    template <class Predicate>
    int StepUntil(float delta, Predicate done, int maxFrames = 1000) {
        // The predicate is asked after each step, so a result of 1 means the first step was
        // enough. A predicate that is always false turns this into a plain wait of maxFrames
        // frames.
        for (int frame = 1; frame <= maxFrames; ++frame) {
            driver.Step(delta);
            if (done()) return frame;
        }
        return -1;
    }
};

TEST_F(TimerTest, ClockRunsOnScaledGameTimeOrRealTime) {
    struct Case {
        const char* what;
        float engineTimeScale;
        float timerTimeScale;
        bool realTime;
        int expectedFrames;  // of 0.1 s of real time each
    };
    const Case cases[] = {
        {"plain game time", 1.0f, 1.0f, false, 10},
        {"timer time scale 2 halves the wait", 1.0f, 2.0f, false, 5},
        {"engine time scale 0.5 doubles it", 0.5f, 1.0f, false, 20},
        {"real time ignores the engine time scale", 0.5f, 1.0f, true, 10},
    };
    for (const auto& c : cases) {
        // The scale belongs to the engine and not to the timer, so each case sets it before
        // registering.
        engine::Time::SetTimeScale(c.engineTimeScale);
        int completions = 0;
        auto timer = Timer::Register(1.0f, [&] { ++completions; }, {}, false, c.realTime);
        // Set before the first step, so the scale covers the whole wait: a frame then counts 0.1 ×
        // 2 = 0.2 s, and 1 s takes 5 frames.
        timer->timeScale = c.timerTimeScale;
        EXPECT_EQ(StepUntil(0.1f, [&] { return completions > 0; }), c.expectedFrames) << c.what;
        EXPECT_TRUE(timer->isCompleted()) << c.what;
        EXPECT_EQ(completions, 1) << c.what;
    }
}

TEST_F(TimerTest, UpdateCallbackSeesElapsedTimeAndExactlyTheDurationOnCompletion) {
    std::vector<float> seen;
    bool completedSeenInCallback = true;
    std::shared_ptr<Timer> timer;
    // The lambda reads the variable timer, which is still empty while Register runs. That works
    // because the callback first runs in a later step, after the assignment.
    timer = Timer::Register(0.25f, [&] { completedSeenInCallback = timer->isCompleted(); },
                            [&](float elapsed) { seen.push_back(elapsed); });
    StepUntil(0.1f, [&] { return timer->isDone(); });
    // The clock reaches 0.1, 0.2 and 0.3, but the last update is limited to the duration. The
    // third value is therefore compared exactly with 0.25.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_NEAR(seen[0], 0.1f, 1e-5);
    EXPECT_NEAR(seen[1], 0.2f, 1e-5);
    EXPECT_EQ(seen[2], 0.25f);
    EXPECT_FALSE(completedSeenInCallback) << "the callback runs before the timer is marked completed";
}

TEST_F(TimerTest, ZeroDurationCompletesOnFirstStepAfterOneUpdateWithZero) {
    std::vector<float> seen;
    int completions = 0;
    auto timer = Timer::Register(0.0f, [&] { ++completions; }, [&](float e) { seen.push_back(e); });
    driver.Step(0.1f);
    EXPECT_EQ(seen, std::vector<float>{0.0f});
    EXPECT_EQ(completions, 1);
    // The ratio is 0 elapsed over a duration of 0, which is NaN, so callers showing progress must
    // expect it for such timers.
    EXPECT_TRUE(std::isnan(timer->GetRatioComplete()));
}

TEST_F(TimerTest, LoopCompletesOncePerFrameAndRestartsAtTheCurrentClock) {
    int completions = 0;
    auto timer = Timer::Register(1.0f, [&] { ++completions; }, {}, true);
    // One long frame covers three whole durations, yet the loop completes once. The next
    // completion is due 1 s after this frame, which the two half-second steps below reach.
    driver.Step(3.5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(timer->isDone());
    EXPECT_NEAR(timer->GetTimeElapsed(), 0.0f, 1e-5) << "the overshoot is dropped";
    driver.Step(0.5f);
    EXPECT_EQ(completions, 1);
    driver.Step(0.5f);
    EXPECT_EQ(completions, 2);
}

TEST_F(TimerTest, CancelWithCompletionRunsItOnceAndMarksCancelledOnly) {
    int completions = 0;
    auto timer = Timer::Register(1.0f, [&] { ++completions; });
    driver.Step(0.1f);
    timer->Cancel(true);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->isCancelled());
    EXPECT_FALSE(timer->isCompleted());
    // Passes 5 × 0.5 = 2.5 s, well beyond the 1 s duration, to show that the cancelled timer does
    // not fire a second time.
    StepUntil(0.5f, [] { return false; }, 5);
    EXPECT_EQ(completions, 1);
    Timer::Cancel(nullptr);  // ignored
}

TEST_F(TimerTest, PausedFramesAreNotCounted) {
    auto timer = Timer::Register(10.0f, {});
    driver.Step(1.0f);
    driver.Step(1.0f);
    Timer::Pause(timer);
    const float atPause = timer->GetTimeElapsed();
    EXPECT_NEAR(atPause, 2.0f, 1e-5);
    // These 3 s must not count: after the resume, one more second gives 2 + 1 = 3 and not 6.
    for (int i = 0; i < 3; ++i) driver.Step(1.0f);
    EXPECT_EQ(timer->GetTimeElapsed(), atPause);
    Timer::Resume(timer);
    driver.Step(1.0f);
    EXPECT_NEAR(timer->GetTimeElapsed(), 3.0f, 1e-4);
}

TEST_F(TimerTest, StartingValuePostponesTheStart) {
    int completions = 0;
    // The last argument starts the elapsed time at -0.5, so completion needs 0.5 + 1 = 1.5 s, or
    // 15 frames of 0.1 s.
    auto timer = Timer::Register(1.0f, [&] { ++completions; }, {}, false, false, {}, 0.5f);
    EXPECT_NEAR(timer->GetTimeElapsed(), -0.5f, 1e-6);
    EXPECT_EQ(StepUntil(0.1f, [&] { return completions > 0; }), 15);
}

TEST_F(TimerTest, DestroyedOwnerEndsTheTimerSilently) {
    auto owner = engine::SceneObject::Create("Owner")->AddComponent<engine_test::Recorder>(journal, "owner");
    int completions = 0, updates = 0;
    Ridgefell::TimerExtensions::AttachTimer(owner, 1.0f, [&] { ++completions; }, [&](float) { ++updates; });
    // Shares owner and duration with the attached timer, and keeps a handle through which the
    // final state can be read.
    auto probe = Timer::Register(1.0f, {}, {}, false, false, owner);
    driver.Step(0.1f);
    EXPECT_EQ(updates, 1);
    engine::DestroyImmediate(owner);
    StepUntil(0.5f, [] { return false; }, 4);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completions, 0);
    // Done without being cancelled or completed: losing the owner is a third way to end, so isDone
    // cannot be replaced by testing the other two.
    EXPECT_TRUE(probe->isDone());
    EXPECT_FALSE(probe->isCancelled());
    EXPECT_FALSE(probe->isCompleted());
}

TEST_F(TimerTest, TimersRegisteredDuringThePassStartNextFrame) {
    int innerUpdates = 0;
    std::shared_ptr<Timer> inner;
    // The inner timer is created while the outer one completes, in the middle of the pass. It gets
    // no update in that frame, only from the next step on.
    Timer::Register(0.1f, [&] { inner = Timer::Register(5.0f, {}, [&](float) { ++innerUpdates; }); });
    driver.Step(0.1f);
    ASSERT_TRUE(inner);
    EXPECT_EQ(innerUpdates, 0);
    driver.Step(0.1f);
    EXPECT_EQ(innerUpdates, 1);
}

TEST_F(TimerTest, UpdateThatCancelsOnTheLastFrameStillGetsCompletion) {
    int completions = 0;
    std::shared_ptr<Timer> timer;
    timer = Timer::Register(0.2f, [&] { ++completions; }, [&](float elapsed) {
        // True in the second frame, where elapsed reaches the duration. The cancel comes too late
        // to hold back the completion of the same frame, yet the timer still ends up marked
        // cancelled.
        if (elapsed >= 0.2f) timer->Cancel();
    });
    StepUntil(0.1f, [] { return false; }, 4);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(timer->isCancelled());
}

TEST_F(TimerTest, CallbacksMayCancelAllOrThrowWithoutBreakingThePass) {
    engine::LogCapture log;
    int after = 0;
    Timer::Register(0.1f, [] { throw std::runtime_error("boom"); });
    auto survivor = Timer::Register(0.1f, [&] { ++after; });
    driver.Step(0.1f);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
    EXPECT_EQ(after, 1) << "a failing callback does not stop the others";

    int late = 0;
    auto victim = Timer::Register(5.0f, [&] { ++late; }, [&](float) { ++late; });
    Timer::Register(0.1f, [] { Timer::CancelAllRegisteredTimers(); });
    // Registered after the cancelling timer. If it still ran, its inner timer would add to late in
    // a following frame, which is why three frames are stepped.
    Timer::Register(0.1f, [&] { Timer::Register(0.1f, [&] { ++late; }); });
    driver.Step(0.1f);
    driver.Step(0.1f);
    driver.Step(0.1f);
    EXPECT_TRUE(victim->isCancelled());
    EXPECT_LE(late, 1) << "only the victim's update before the cancel may have run";
}

TEST_F(TimerTest, CancelAllBeforeAnyRegistrationCreatesNoManager) {
    // Cancelling has nothing to do here, and it must not bring a manager into the scene as a side
    // effect.
    Timer::CancelAllRegisteredTimers();
    EXPECT_FALSE(engine::FindFirstObjectByType<Timer::TimerManager>());
}

TEST_F(TimerTest, ManagerDestroyedWithItsSceneCancelsTimersAndIsRecreated) {
    int completions = 0;
    auto timer = Timer::Register(1.0f, [&] { ++completions; });
    auto manager = engine::FindFirstObjectByType<Timer::TimerManager>();
    ASSERT_TRUE(manager);
    EXPECT_EQ(manager->sceneObject().name(), "TimerManager");
    driver.Step(0.1f);
    // Destroying the manager's object cancels its timers without running their completions. The
    // next Register must then make a new manager instead of using the destroyed one.
    engine::DestroyImmediate(manager->sceneObject());
    EXPECT_TRUE(timer->isCancelled());
    EXPECT_EQ(completions, 0);

    auto next = Timer::Register(0.1f, [&] { ++completions; });
    EXPECT_TRUE(engine::FindFirstObjectByType<Timer::TimerManager>());
    driver.Step(0.1f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TimerTest, SkipCurrentLoopRestartsLoopedTimersOnly) {
    int looped = 0, once = 0;
    auto loop = Timer::Register(1.0f, [&] { ++looped; }, {}, true);
    auto single = Timer::Register(1.0f, [&] { ++once; });
    driver.Step(0.5f);
    // Halfway through, skipping runs the loop's completion at once and restarts it from 0. For a
    // timer that does not loop, the same call changes nothing.
    loop->SkipCurrentLoop();
    single->SkipCurrentLoop();
    EXPECT_EQ(looped, 1);
    EXPECT_EQ(once, 0);
    EXPECT_NEAR(loop->GetTimeElapsed(), 0.0f, 1e-6);
}

}  // namespace
