// The application events: the component raises the frame event with the frame's times and
// the focus event; listeners of a disposed script environment are skipped, not called.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/script/ScriptEnv.h"
#include "startup/scripthost/ApplicationEvent.h"
#include "startup/scripthost/ApplicationEventComponent.h"
#include "startup/scripthost/AutoStaticCodeUsing.h"
#include "NoModules.h"

namespace {

using scripthost_testing::NoModules;

using Ridgefell::ApplicationEvent;

// What the listeners of this file saw; they stay for the life of the process.
struct Seen {
    // The two counters add up over calls, while the times and the focus flag keep just the latest
    // value.
    int frames = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    int focusChanges = 0;
    bool focus = false;
};

// Registers its listeners on the first call and returns the same record each time. The static
// initialiser runs once, so calling this repeatedly never adds a second pair of listeners, which
// would count each frame twice.
Seen& Listened() {
    static Seen seen;
    static const bool listening = [] {
        ApplicationEvent::AddListener_OnUpdate([](float dt, float udt) {
            ++seen.frames;
            seen.deltaTime = dt;
            seen.unscaledDeltaTime = udt;
        });
        ApplicationEvent::AddListener_OnApplicationFocus([](bool focus) {
            ++seen.focusChanges;
            seen.focus = focus;
        });
        return true;
    }();
    (void)listening;
    return seen;
}

TEST(ApplicationEventTest, ComponentRaisesTheFrameEventWithTheFramesTimesAndFocusChanges) {
    engine::ResetEngine();
    // Makes sure the listeners are registered and clears what earlier events left in the shared
    // record.
    Listened() = {};
    auto component = engine::SceneObject::Create("ApplicationEvent")->AddComponent<Ridgefell::ApplicationEventComponent>();
    engine::FrameDriver driver;
    // At half speed a 0.02 s frame has a scaled time of 0.01 s, so the two arguments differ and a
    // swap would show.
    engine::Time::SetTimeScale(0.5f);
    driver.Step(0.02f);
    driver.Step(0.02f);
    EXPECT_EQ(Listened().frames, 2);
    EXPECT_FLOAT_EQ(Listened().deltaTime, 0.01f);
    EXPECT_FLOAT_EQ(Listened().unscaledDeltaTime, 0.02f);

    // Focus changes are raised by calling the component directly; no frame is needed for the
    // event.
    component->OnApplicationFocus(false);
    EXPECT_EQ(Listened().focusChanges, 1);
    EXPECT_FALSE(Listened().focus);
    engine::ResetEngine();
}

TEST(ApplicationEventTest, ScriptListenersOfADisposedEnvironmentAreSkippedSilently) {
    engine::Log::SetEcho(false);
    engine::LogCapture log;
    script::ScriptEnv env(std::make_shared<NoModules>(), -1);
    // The shape void(float, float) must be registered before the script function is converted to a
    // native callback below.
    StaticWrap::AutoStaticCodeUsing::AutoUsing(env);
    env.Eval("var frames = 0;", "setup");
    const script::ScriptValue listener = env.Eval("(function (dt, udt) { frames++; })", "listener");
    ApplicationEvent::AddListener_OnUpdate(
        script::Convert<std::function<void(float, float)>>::From(env.Context(), listener.Value()));
    ApplicationEvent::Call_OnUpdate(0.1f, 0.1f);
    // The listener works while its environment lives; without this check the silence after
    // disposal would prove little.
    EXPECT_EQ(env.Eval("frames", "check").As<int>(), 1);

    env.Dispose();
    // Drops whatever was logged so far, disposal included, so the count below covers the last
    // raise alone.
    log.Clear();
    ApplicationEvent::Call_OnUpdate(0.1f, 0.1f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    engine::Log::SetEcho(true);
}

}  // namespace
