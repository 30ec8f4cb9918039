#pragma once
// Steps that modules above the engine run at fixed places of the frame (FrameDriver.h gives
// the order). Main thread only. One step per stage: setting a stage again replaces its step,
// an empty function clears it; ResetEngine leaves the steps in place.

#include <functional>

namespace engine {

enum class FrameStage {
    // Right after Update: the running behaviour trees tick.
    BehaviorTrees,
    // After the timed calls: the simulated outside services deliver their due answers.
    OutsideServices,
    // After the routines and timed calls, before late update: the navigation crowd moves its
    // agents and writes their positions back to their transforms.
    Navigation,
    // Then the timeline players advance (their signals fire here) and the animators sample
    // their states onto their bones.
    Timelines,
    Animators,
    // Then the animators' IK pass, before late update.
    AnimatorIK,
    // Right after each fixed update, with the fixed step's length: the physics step and its
    // contact and trigger events.
    Physics,
    // Right after it, with the same length: the 2D physics step.
    Physics2D,
    // After late update: full-body IK poses the characters that late update aimed.
    FullBodyIK,
};

class FrameStages {
public:
    FrameStages() = delete;

    // The step gets the frame's scaled delta time.
    static void Set(FrameStage stage, std::function<void(float)> step);
    static void Run(FrameStage stage, float deltaTime);
};

}  // namespace engine
