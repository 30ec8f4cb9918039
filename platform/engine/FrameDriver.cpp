/*
 * Turns clock readings or given step lengths into frames. Frame measures the time since the last
 * reading and Step imposes a length; both renew the reading and then go through Run, which alone
 * fixes the order of the work.
 */
#include "platform/engine/FrameDriver.h"

#include "platform/engine/FrameStages.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/ComponentRegistry.h"
#include "platform/engine/detail/DestroyQueue.h"
#include "platform/engine/detail/RoutineScheduler.h"
#include "platform/engine/detail/TimedCalls.h"

namespace engine {

FrameDriver::FrameDriver() : FrameDriver(std::make_shared<ManualFrameClock>()) {
    // Shares the clock just created by the delegated constructor, so the cast is certain to fit.
    manual_ = std::static_pointer_cast<ManualFrameClock>(clock_);
}

FrameDriver::FrameDriver(std::shared_ptr<FrameClock> clock)
    : clock_(std::move(clock)), lastReading_(clock_->Now()) {
    Time::Restart(clock_);
}

void FrameDriver::Frame() {
    const double now = clock_->Now();
    const float delta = static_cast<float>(now - lastReading_);
    lastReading_ = now;
    Run(delta);
}

void FrameDriver::Step(float deltaSeconds) {
    if (manual_) manual_->Advance(deltaSeconds);
    // Read again even when the clock was given from outside, so the next Frame does not count time
    // that passed before this step.
    lastReading_ = clock_->Now();
    Run(deltaSeconds);
}

void FrameDriver::Run(float deltaSeconds) {
    auto& components = detail::ComponentRegistry::Instance();
    Time::BeginFrame(deltaSeconds);
    Input::BeginFrame();
    components.RunStarts();
    // Runs zero, one or several times a frame, as Time decides; physics gets the fixed length, not
    // the frame's.
    while (Time::NextFixedStep()) {
        components.RunFixedUpdate();
        FrameStages::Run(FrameStage::Physics, Time::fixedDeltaTime());
        FrameStages::Run(FrameStage::Physics2D, Time::fixedDeltaTime());
    }
    Time::EndFixedSteps();
    components.RunUpdate();
    FrameStages::Run(FrameStage::BehaviorTrees, Time::deltaTime());
    detail::RoutineScheduler::Instance().ResumeDue();
    detail::TimedCalls::Instance().RunDue();
    FrameStages::Run(FrameStage::OutsideServices, Time::deltaTime());
    FrameStages::Run(FrameStage::Navigation, Time::deltaTime());
    FrameStages::Run(FrameStage::Timelines, Time::deltaTime());
    FrameStages::Run(FrameStage::Animators, Time::deltaTime());
    FrameStages::Run(FrameStage::AnimatorIK, Time::deltaTime());
    components.RunLateUpdate();
    FrameStages::Run(FrameStage::FullBodyIK, Time::deltaTime());
    auto& destroys = detail::DestroyQueue::Instance();
    // Comes after the last stage, so objects due for destruction still take part in the whole
    // frame.
    destroys.RunDue(Time::timeExact());
    components.Compact();
    destroys.ReleaseDestroyed();
}

}  // namespace engine
