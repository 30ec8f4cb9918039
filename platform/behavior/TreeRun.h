#pragma once
// One run of a tree asset on a tree component: fresh shared variables and fresh task objects,
// built from the asset when the run starts, so nothing of an earlier run carries over. The
// run is ticked once per frame until its root answers Success or Failure, or it is stopped.
// Stopping ends its task routines; a run stopped from inside one of its own steps stays alive
// until that step returned (the tick holds it). Main thread only.

#include <memory>
#include <vector>

#include "platform/behavior/Task.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Routine.h"

namespace engine {

class TreeAsset;
struct TaskSpec;

class TreeRun : public std::enable_shared_from_this<TreeRun> {
public:
    ~TreeRun();
    TreeRun(const TreeRun&) = delete;
    TreeRun& operator=(const TreeRun&) = delete;

    static std::shared_ptr<TreeRun> Start(BehaviorTree& tree, const TreeAsset& asset);

    // One tick of the root; nothing once the run is over.
    void Tick();
    // Ends the run: no more ticks, its task routines stopped.
    void Stop();
    bool IsOver() const { return state_->over; }
    // Running while the run goes on; then the root's answer, or Inactive when it was stopped.
    TaskStatus status() const { return status_; }

    const RunVariables& variables() const { return variables_; }
    RoutineId StartRoutine(Routine routine);

private:
    TreeRun();
    std::shared_ptr<Task> Build(const TaskSpec& node);

    Handle<BehaviorTree> tree_;
    RunVariables variables_;
    std::shared_ptr<Task> root_;
    std::vector<RoutineId> routines_;
    TaskStatus status_ = TaskStatus::Running;
    std::shared_ptr<RunState> state_;
};

}  // namespace engine
