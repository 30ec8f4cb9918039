#pragma once
// The base of every task of a behaviour tree. The tree runtime makes fresh task objects for
// every run of a tree (TreeRun.h), reads their fields from the tree asset, and steps them from
// the tree's tick: the start step runs each time the task is entered, then the update step runs
// once per tick until it answers Success or Failure. A task that keeps the default update step
// answers Success in the tick in which it started.
//
// Main thread only. The run may be stopped from inside any step (a task that disables its own
// tree); the parents then leave at once and nothing more of that run is stepped. Tasks are held
// by shared pointers, so a script may keep one after its run ended; it then reaches a tree that
// may be gone (tree() is null).

#include <memory>
#include <string>
#include <vector>

#include "platform/behavior/TaskStatus.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace engine {

class BehaviorTree;
class SceneObject;
class TaskFields;
class Transform;
class TreeRun;

// What the tasks of a run hold of it: a plain flag read on every child step, and the run while
// it exists (a task kept past its run sees it over, with no run).
struct RunState {
    bool over = false;
    TreeRun* run = nullptr;
};

class Task : public std::enable_shared_from_this<Task> {
public:
    virtual ~Task() = default;

    // Enters the task when it is not running, then runs one update step.
    TaskStatus Tick();
    bool IsRunning() const { return running_; }
    // True once the run this task belongs to was stopped (or completed): parents check it
    // after each child step and leave.
    bool RunStopped() const { return !run_ || run_->over; }

    // The tree component running this task; null once it was destroyed.
    BehaviorTree* tree() const;
    // The object carrying the tree. Only while tree() is set.
    SceneObject& sceneObject() const;
    Transform& transform() const;
    // The comment written for this task in the tree asset; empty when none.
    const std::string& comment() const { return comment_; }

    // How many children the task takes in a tree asset: leaves none, decorators one,
    // composites any number from one.
    enum class Children { None, One, Many };
    virtual Children ChildRule() const { return Children::None; }

protected:
    Task() = default;

    virtual void ReadFields(const TaskFields&) {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }

    // A routine owned by the task: stopped when its run stops. Logs an error and gives an
    // empty id when the tree is gone.
    RoutineId StartTaskRoutine(Routine routine);

    std::vector<std::shared_ptr<Task>>& children() { return children_; }

private:
    friend class TreeRun;

    Handle<BehaviorTree> tree_;
    std::shared_ptr<RunState> run_;
    std::string comment_;
    std::vector<std::shared_ptr<Task>> children_;
    bool running_ = false;
};

// The bases that task types derive from: actions do work, conditionals test.
class ActionTask : public Task {};
class ConditionalTask : public Task {};

// A task with children: its update step steps them.
class ParentTask : public Task {
public:
    Children ChildRule() const override { return Children::Many; }
};

}  // namespace engine
