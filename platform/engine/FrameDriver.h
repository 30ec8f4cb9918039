#pragma once
// Runs the engine one frame at a time. Order within a frame: the input events reported since
// the last frame (Input.h); Start of the components enabled since the last frame; as many
// fixed steps as the scaled time allows, each a fixed update followed by the physics step with
// its contact and trigger events and the 2D physics step; Update; the behaviour tree ticks; routines; timed calls; the
// outside services' answers, the navigation crowd step, the timeline players (signals fire
// there), the animators and their IK pass; LateUpdate ("after animation"); full-body IK; the
// deferred destroys that are due. The physics step, the tree ticks and the steps after the
// timed calls and after late update are stages (FrameStages.h).

#include <memory>

#include "platform/engine/FrameClock.h"

namespace engine {

class FrameDriver {
public:
    // Driven by its own manual clock, which Step moves forward: for tests.
    FrameDriver();
    // Driven by the given clock (the game uses a SteadyFrameClock).
    explicit FrameDriver(std::shared_ptr<FrameClock> clock);

    // One frame as long as the clock moved since the last frame.
    void Frame();
    // One frame of `deltaSeconds`; the driver's own manual clock moves as much.
    void Step(float deltaSeconds);
    // The driver's own clock, null when it was given one. Advancing it makes real time run
    // ahead of the frames.
    ManualFrameClock* manualClock() const { return manual_.get(); }

private:
    void Run(float deltaSeconds);

    std::shared_ptr<FrameClock> clock_;
    std::shared_ptr<ManualFrameClock> manual_;
    double lastReading_;
};

}  // namespace engine
