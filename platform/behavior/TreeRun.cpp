/*
 * Builds live tasks from an asset and drives them to an answer. Start makes the variables first,
 * because the tasks read their fields against them; Tick then steps the root and ends the run
 * through Stop. The run and its tasks share one RunState, whose over flag ends the ticking and
 * refuses new routines.
 */
#include "platform/behavior/TreeRun.h"

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Log.h"

namespace engine {

TreeRun::TreeRun() : state_(std::make_shared<RunState>()) { state_->run = this; }

TreeRun::~TreeRun() {
    // A task held elsewhere may outlive the run, and the shared state must not lead it to a
    // destroyed one.
    state_->over = true;
    state_->run = nullptr;
}

std::shared_ptr<TreeRun> TreeRun::Start(BehaviorTree& tree, const TreeAsset& asset) {
    std::shared_ptr<TreeRun> run(new TreeRun());
    run->tree_ = Handle<BehaviorTree>::From(&tree);
    for (const auto& variable : asset.variables()) {
        VariableValue value = variable.type;
        if (!variable.value.is_null()) ReadVariableValue(variable.value, value);
        run->variables_[variable.name] = std::make_shared<SharedVariable>(variable.name, std::move(value));
    }
    run->root_ = run->Build(asset.root());
    return run;
}

std::shared_ptr<Task> TreeRun::Build(const TaskSpec& node) {
    // The asset checked every type when it was read, and types are never unregistered.
    auto task = TaskTypes::Create(node.type);
    task->tree_ = tree_;
    task->run_ = state_;
    task->comment_ = node.comment;
    for (const auto& child : node.children) task->children_.push_back(Build(child));
    // Fields are read last, when the tree, the run state and the children are already in place.
    task->ReadFields(TaskFields(node.fields, variables_, node.type));
    return task;
}

void TreeRun::Tick() {
    if (IsOver()) return;
    const auto hold = shared_from_this();
    const TaskStatus status = root_->Tick();
    // If the step itself stopped the run, the status stays Inactive and the step's answer is
    // dropped.
    if (IsOver() || status == TaskStatus::Running) return;
    Stop();
    // Set after Stop, which writes Inactive.
    status_ = status;
}

void TreeRun::Stop() {
    if (IsOver()) return;
    // Set before the routines are stopped, so a Stop or StartRoutine reached from there does
    // nothing more.
    state_->over = true;
    status_ = TaskStatus::Inactive;
    if (auto* tree = tree_.get())
        for (const auto routine : routines_) tree->StopRoutine(routine);
    routines_.clear();
}

RoutineId TreeRun::StartRoutine(Routine routine) {
    auto* tree = tree_.get();
    if (!tree || IsOver()) {
        Log::Error("a task routine cannot start: its tree run is over");
        return {};
    }
    const auto id = tree->StartRoutine(std::move(routine));
    if (id) routines_.push_back(id);
    return id;
}

}  // namespace engine
