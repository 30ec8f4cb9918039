#pragma once
// Time facts of the current frame, as single-precision floats. The frame driver advances them;
// during the fixed-update pass deltaTime reads fixedDeltaTime and time reads the fixed time.

#include <memory>

namespace engine {

class FrameClock;

class Time {
public:
    static float time();               // scaled game time at the start of this frame
    static float deltaTime();          // scaled length of this frame
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float fixedTime();          // game time of the latest fixed step
    static float fixedDeltaTime();     // 0.02 unless changed
    static float realtimeSinceStartup();  // read from the clock at every call
    static float timeScale();
    static int frameCount();

    // A negative scale is refused with an error; 0 stops game time.
    static void SetTimeScale(float scale);
    // Must be positive; anything else is refused with an error.
    static void SetFixedDeltaTime(float seconds);

    // Full-precision readings of the same clocks, for the engine's own schedulers.
    static double timeExact();
    static double realtimeExact();

private:
    friend class FrameDriver;
    friend void ResetEngine();
    struct State;
    static State& state();
    // Back to the start of a run, with real time read from `clock`.
    static void Restart(std::shared_ptr<const FrameClock> clock);
    static void BeginFrame(float unscaledDelta);
    // True while another fixed step is due; moves the fixed time forward by one step.
    static bool NextFixedStep();
    static void EndFixedSteps();
};

}  // namespace engine
