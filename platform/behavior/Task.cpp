/*
 * Steps a task through its start and update, and gives it access to its tree and run.
 */
#include "platform/behavior/Task.h"

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TreeRun.h"
#include "platform/engine/Log.h"

namespace engine {

TaskStatus Task::Tick() {
    if (!running_) {
        running_ = true;
        OnStart();
        // A start step that stopped the run must not be followed by an update.
        if (RunStopped()) return TaskStatus::Running;
    }
    const TaskStatus status = OnUpdate();
    // A final answer clears the flag, so the next Tick runs OnStart again, which Repeater needs
    // for each repetition.
    if (status != TaskStatus::Running) running_ = false;
    return status;
}

BehaviorTree* Task::tree() const { return tree_.get(); }

SceneObject& Task::sceneObject() const { return tree_->sceneObject(); }

Transform& Task::transform() const { return tree_->transform(); }

RoutineId Task::StartTaskRoutine(Routine routine) {
    if (run_ && run_->run) return run_->run->StartRoutine(std::move(routine));
    Log::Error("a task routine cannot start: its tree run is gone");
    return {};
}

}  // namespace engine
