/*
 * Combines the answers of child tasks into the answer of their parent, one Tick at a time.
 * Sequence and Selector share one stepping loop and differ only in the answer that moves them on,
 * while Parallel, Repeater and Inverter step their children themselves. The progress a parent
 * keeps between ticks is reset by its start step, so entering it again begins from the first child
 * or repetition.
 */
#include "platform/behavior/Composites.h"

#include "platform/behavior/TaskFields.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/engine/Time.h"

namespace engine {

namespace {
// Steps the children from `current` on while they answer `goOn`; the answer of the parent.
TaskStatus StepInOrder(const Task& parent, std::vector<std::shared_ptr<Task>>& children, std::size_t& current,
                       TaskStatus goOn) {
    while (current < children.size()) {
        const TaskStatus status = children[current]->Tick();
        // The stop check comes first, so no further child is stepped whatever this one answered.
        // Running leaves current where it is: after Success from child 0 and Running from child 1,
        // the next tick resumes at child 1.
        if (parent.RunStopped() || status == TaskStatus::Running) return TaskStatus::Running;
        if (status != goOn) return status;
        ++current;
    }
    return goOn;
}
}  // namespace

TaskStatus Sequence::OnUpdate() {
    return StepInOrder(*this, children(), current_, TaskStatus::Success);
}

TaskStatus Selector::OnUpdate() {
    return StepInOrder(*this, children(), current_, TaskStatus::Failure);
}

void Parallel::OnStart() { done_.assign(children().size(), false); }

TaskStatus Parallel::OnUpdate() {
    bool allDone = true;
    for (std::size_t i = 0; i < children().size(); ++i) {
        // Tick on a finished child would start it again. If child 0 succeeds while child 1 is
        // still running, the next tick steps child 1 alone.
        if (done_[i]) continue;
        const TaskStatus status = children()[i]->Tick();
        if (RunStopped()) return TaskStatus::Running;
        if (status == TaskStatus::Failure) return TaskStatus::Failure;
        done_[i] = status == TaskStatus::Success;
        allDone = allDone && done_[i];
    }
    return allDone ? TaskStatus::Success : TaskStatus::Running;
}

void Repeater::ReadFields(const TaskFields& fields) {
    fields.Read("count", count);
    fields.Read("endOnFailure", endOnFailure);
}

TaskStatus Repeater::OnUpdate() {
    // One repetition per tick at most, so a child that ends at once cannot spin the frame.
    if (count.Value() >= 0 && done_ >= count.Value()) return TaskStatus::Success;
    const TaskStatus status = children().front()->Tick();
    if (RunStopped() || status == TaskStatus::Running) return TaskStatus::Running;
    if (status == TaskStatus::Failure && endOnFailure.Value()) return TaskStatus::Failure;
    ++done_;
    // With count 2 the first finished repetition leaves done_ at 1 and answers Running, the second
    // answers Success. A count of 0 has already succeeded above without stepping the child.
    return count.Value() >= 0 && done_ >= count.Value() ? TaskStatus::Success : TaskStatus::Running;
}

TaskStatus Inverter::OnUpdate() {
    const TaskStatus status = children().front()->Tick();
    if (status == TaskStatus::Success) return TaskStatus::Failure;
    if (status == TaskStatus::Failure) return TaskStatus::Success;
    return status;
}

void Wait::ReadFields(const TaskFields& fields) { fields.Read("waitTime", waitTime); }

// The end is fixed on entry, so a later change of waitTime does not move a wait under way.
void Wait::OnStart() { endTime_ = Time::timeExact() + waitTime.Value(); }

TaskStatus Wait::OnUpdate() { return Time::timeExact() >= endTime_ ? TaskStatus::Success : TaskStatus::Running; }

void RegisterBuiltinTaskTypes() {
    TaskTypes::Register<Sequence>();
    TaskTypes::Register<Selector>();
    TaskTypes::Register<Parallel>();
    TaskTypes::Register<Repeater>();
    TaskTypes::Register<Inverter>();
    TaskTypes::Register<Wait>();
}

}  // namespace engine
