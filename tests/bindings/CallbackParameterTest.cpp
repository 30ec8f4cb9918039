// Script functions passed where native members take callbacks, through the delegate shapes
// registered with the environment: the timer's completion and update callbacks.

#include "BindingFixture.h"

#include "foundations/timer/Timer.h"
#include "tests/support/EngineFixture.h"

namespace {

class CallbackParameter : public bindings_testing::BindingFixture {
protected:
    CallbackParameter() {
        engine::ResetEngine();
        env.Eval("var Timer = native.Ridgefell.Timer; var done = 0, updates = [];", "setup");
    }
    ~CallbackParameter() override { engine::ResetEngine(); }

    void RegisterTimerShapes() {
        env.RegisterAction<>();
        env.RegisterAction<float>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(0.1f);
    }

    engine::FrameDriver driver;
};

TEST_F(CallbackParameter, ScriptFunctionsRunAsCompletionAndUpdateCallbacks) {
    RegisterTimerShapes();
    EvalAs<bool>("var timer = Timer.Register(0.25, () => ++done, elapsed => updates.push(elapsed)); true");
    Frames(5);
    EXPECT_EQ(EvalAs<double>("done"), 1);
    EXPECT_EQ(EvalAs<double>("updates.length"), 3);
    EXPECT_TRUE(EvalAs<bool>("updates[1] > updates[0] && updates[2] === 0.25 && timer.isCompleted"));
    // Null is an unset callback; a looped timer calls its completion every run.
    EvalAs<bool>("Timer.Register(0.1, () => ++done, null, true); true");
    Frames(3);
    EXPECT_EQ(EvalAs<double>("done"), 3);  // it joins in the first of the three frames
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(CallbackParameter, KindsAndShapesAreChecked) {
    RegisterTimerShapes();
    EXPECT_EQ(ErrorOf("Timer.Register(1, 5)"), "invalid arguments to Register");
    EXPECT_EQ(ErrorOf("Timer.Register(1, () => 0, 'not a function')"), "invalid arguments to Register");
    // A throwing script callback is logged; the timer and the frame go on.
    EvalAs<bool>("Timer.Register(0.1, () => { throw new Error('boom'); }); Timer.Register(0.1, () => ++done); true");
    Frames(2);
    EXPECT_EQ(EvalAs<double>("done"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "boom"));
}

TEST_F(CallbackParameter, UnregisteredShapeGivesAnUnsetCallbackAndAnError) {
    EvalAs<bool>("Timer.Register(0.1, () => ++done); true");
    Frames(2);
    EXPECT_EQ(EvalAs<double>("done"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "callback shape not registered"));
}

TEST_F(CallbackParameter, CallbackOutlivingItsEnvironmentIsIgnored) {
    RegisterTimerShapes();
    EvalAs<bool>("Timer.Register(0.1, () => ++done); true");
    env.Dispose();
    Frames(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "after its script environment was disposed"));
}

}  // namespace
