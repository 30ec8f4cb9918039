/*
 * Exercises routines, which are coroutines started on a component and resumed by the frame driver.
 * Runner offers one routine for each kind of wait, and its step counter shows how far a body has
 * run. The tests start a routine, advance frames with driver.Step, and compare the counter with
 * the expected progress. They also cover the ways a routine ends early: an explicit stop,
 * destruction, deactivation, or an exception.
 */
#include "tests/support/EngineFixture.h"

#include "platform/engine/Routine.h"
#include "platform/engine/Time.h"

using namespace engine;
using namespace engine_test;

namespace {

class RoutineTest : public EngineTest {};

// Runs test-chosen routines and counts how far they got.
class Runner : public Component {
public:
    // Public so that a test can read progress from outside; a routine raises it before or after a
    // wait, never during one.
    int steps = 0;
    bool ready = false;

    Routine Frames(int count) {
        for (int i = 0; i < count; ++i) {
            ++steps;
            co_await NextFrame{};
        }
        ++steps;
    }
    Routine Seconds(float seconds) {
        co_await WaitForSeconds{seconds};
        ++steps;
    }
    Routine RealSeconds(float seconds) {
        co_await WaitForSecondsRealtime{seconds};
        ++steps;
    }
    Routine Until() {
        co_await WaitUntil{[this] { return ready; }};
        ++steps;
    }
    // Stops the routines while this one is still running. The body goes on to its next wait and
    // must not be resumed there, so the second increment stays unreached.
    Routine StopsItself() {
        ++steps;
        StopAllRoutines();
        co_await NextFrame{};
        ++steps;
    }
    Routine Fails() {
        co_await NextFrame{};
        throw std::runtime_error("flat tyre");
    }
};

}  // namespace

// Frames(2) counts once inside StartRoutine, once after the first frame, and once more after the
// second, when the loop has ended. The third frame finds nothing left to resume, so the count
// stays at 3.
TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    auto runner = SceneObject::Create("r")->AddComponent<Runner>();
    runner->StartRoutine(runner->Frames(2));
    EXPECT_EQ(runner->steps, 1);
    driver.Step(0.01f);
    EXPECT_EQ(runner->steps, 2);
    driver.Step(0.01f);
    EXPECT_EQ(runner->steps, 3);
    driver.Step(0.01f);
    EXPECT_EQ(runner->steps, 3);
}

TEST_F(RoutineTest, SecondsWaitOnScaledTimeRealtimeWaitsIgnoreTheScale) {
    auto scaled = SceneObject::Create("s")->AddComponent<Runner>();
    auto real = SceneObject::Create("r")->AddComponent<Runner>();
    scaled->StartRoutine(scaled->Seconds(1.0f));
    real->StartRoutine(real->RealSeconds(1.0f));
    // At half scale the first 1 s frame adds 0.5 s of scaled time, too little for the 1 s wait,
    // while the realtime wait is already over. The second frame brings scaled time to 1 s.
    Time::SetTimeScale(0.5f);
    driver.Step(1.0f);
    EXPECT_EQ(scaled->steps, 0);
    EXPECT_EQ(real->steps, 1);
    driver.Step(1.0f);
    EXPECT_EQ(scaled->steps, 1);
}

TEST_F(RoutineTest, WaitUntilChecksEveryFrameButNeverInTheFrameItBegan) {
    auto runner = SceneObject::Create("r")->AddComponent<Runner>();
    // The condition holds before the routine starts, yet the body must still wait for the next
    // frame.
    runner->ready = true;
    runner->StartRoutine(runner->Until());
    EXPECT_EQ(runner->steps, 0);
    driver.Step(0.01f);
    EXPECT_EQ(runner->steps, 1);
}

TEST_F(RoutineTest, StopsWhenStoppedDestroyedOrDeactivatedButNotWhenDisabled) {
    enum class End { Stop, StopAll, Destroy, Deactivate, Disable };
    for (End end : {End::Stop, End::StopAll, End::Destroy, End::Deactivate, End::Disable}) {
        SCOPED_TRACE(static_cast<int>(end));
        auto runner = SceneObject::Create("r")->AddComponent<Runner>();
        const RoutineId id = runner->StartRoutine(runner->Frames(5));
        switch (end) {
            case End::Stop: runner->StopRoutine(id); break;
            case End::StopAll: runner->StopAllRoutines(); break;
            case End::Destroy: Destroy(runner->sceneObject()); break;
            case End::Deactivate: runner->sceneObject().SetActive(false); break;
            case End::Disable: runner->SetEnabled(false); break;
        }
        Runner* raw = runner.get();
        driver.Step(0.01f);
        driver.Step(0.01f);
        if (end == End::Destroy) continue;  // nothing to look at; ASan guards the rest
        // Disabling a component leaves its routines running: one step at the start plus two frames
        // gives 3. After a stop or a deactivation the count stays at the 1 reached inside
        // StartRoutine.
        EXPECT_EQ(raw->steps, end == End::Disable ? 3 : 1);
        // Removes the runner at once, so the next pass starts without the object of this one.
        DestroyImmediate(raw->sceneObject());
    }
}

TEST_F(RoutineTest, RoutineMayStopItselfAndFailuresAreLogged) {
    auto runner = SceneObject::Create("r")->AddComponent<Runner>();
    runner->StartRoutine(runner->StopsItself());
    driver.Step(0.01f);
    EXPECT_EQ(runner->steps, 1);

    LogCapture capture;
    // The throw comes after the first wait, so it happens inside Step. It must end up as an error
    // in the log and not escape to the caller.
    runner->StartRoutine(runner->Fails());
    driver.Step(0.01f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "flat tyre"));
}

TEST_F(RoutineTest, RefusedOnAnInactiveObject) {
    auto runner = SceneObject::Create("r")->AddComponent<Runner>();
    runner->sceneObject().SetActive(false);
    LogCapture capture;
    // The refused start returns an id that tests false. The count of 0 also shows that calling
    // Frames merely creates the routine: its body does not run until StartRoutine accepts it.
    EXPECT_FALSE(runner->StartRoutine(runner->Frames(1)));
    EXPECT_EQ(runner->steps, 0);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
}
