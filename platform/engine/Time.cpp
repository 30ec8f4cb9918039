/*
 * Advances game time by the frame lengths it is given and answers every time query from one static
 * state. A frame runs BeginFrame, then one fixed step for each true result of NextFixedStep, then
 * EndFixedSteps. Between the last two, time and deltaTime read the fixed clock, and they stay on
 * it until EndFixedSteps is called.
 */
#include "platform/engine/Time.h"

#include <fmt/format.h>

#include "platform/engine/FrameClock.h"
#include "platform/engine/Log.h"

namespace engine {

// Times accumulate in double precision so that long runs and fixed-step counts stay exact;
// the public facts are their single-precision readings.
struct Time::State {
    std::shared_ptr<const FrameClock> clock = std::make_shared<SteadyFrameClock>();
    double realStart = 0;
    double time = 0;
    double unscaledTime = 0;
    double fixedTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    int frameCount = 0;
    bool inFixedStep = false;
};

Time::State& Time::state() {
    static State instance;
    return instance;
}

float Time::time() { return static_cast<float>(timeExact()); }
float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(realtimeExact()); }
float Time::timeScale() { return state().timeScale; }
int Time::frameCount() { return state().frameCount; }

double Time::timeExact() { return state().inFixedStep ? state().fixedTime : state().time; }
double Time::realtimeExact() { return state().clock->Now() - state().realStart; }

void Time::SetTimeScale(float scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0)) {
        Log::Error(fmt::format("Time scale {} is out of range: it cannot be negative.", scale));
        return;
    }
    state().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Zero must be refused: NextFixedStep would then never move the fixed time and could report a
    // due step forever.
    if (!(seconds > 0)) {
        Log::Error(fmt::format("Fixed delta time {} is out of range: it must be positive.", seconds));
        return;
    }
    state().fixedDeltaTime = seconds;
}

void Time::Restart(std::shared_ptr<const FrameClock> clock) {
    State& s = state();
    // Time scale and fixed step return to their defaults as well. `clock` must not be null, as it
    // is read straight away.
    s = State{};
    s.clock = std::move(clock);
    s.realStart = s.clock->Now();
}

void Time::BeginFrame(float unscaledDelta) {
    State& s = state();
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledDelta;
    // At scale 0 this is 0, so game time stands still while unscaled time runs on.
    s.deltaTime = unscaledDelta * s.timeScale;
    s.unscaledTime += unscaledDelta;
    s.time += s.deltaTime;
}

bool Time::NextFixedStep() {
    State& s = state();
    // With a step of 0.02 and game time at 0.05, steps run at 0.02 and 0.04; the next would end at
    // 0.06, so the remaining 0.01 waits for a later frame.
    if (s.fixedTime + s.fixedDeltaTime > s.time) return false;
    s.fixedTime += s.fixedDeltaTime;
    s.inFixedStep = true;
    return true;
}

void Time::EndFixedSteps() { state().inFixedStep = false; }

}  // namespace engine
