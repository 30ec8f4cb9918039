#pragma once
// The runtime's own parent tasks and the wait task, enough to author real trees:
// - Sequence: its children in order; Failure at the first failing one, Success after the last.
// - Selector: its children in order; Success at the first succeeding one, Failure after the last.
// - Parallel: all children each tick; Failure as soon as one fails, Success once all succeeded.
// - Repeater: its child again and again, `count` times (-1: for ever); with `endOnFailure`,
//   a failing child ends it with Failure. Success after the last repetition.
// - Inverter: its child's Success becomes Failure and the other way round.
// - Wait: Running for `waitTime` seconds of scaled game time from its start, then Success.
// A child that answers Success or Failure lets the parent go on in the same tick.

#include <vector>

#include "platform/behavior/SharedVariable.h"
#include "platform/behavior/Task.h"

namespace engine {

class Sequence : public ParentTask {
protected:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

class Selector : public ParentTask {
protected:
    void OnStart() override { current_ = 0; }
    TaskStatus OnUpdate() override;

private:
    std::size_t current_ = 0;
};

class Parallel : public ParentTask {
protected:
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    std::vector<bool> done_;
};

class Repeater : public ParentTask {
public:
    Children ChildRule() const override { return Children::One; }

    Shared<int> count{-1};
    Shared<bool> endOnFailure{false};

protected:
    void ReadFields(const TaskFields& fields) override;
    void OnStart() override { done_ = 0; }
    TaskStatus OnUpdate() override;

private:
    int done_ = 0;
};

class Inverter : public ParentTask {
public:
    Children ChildRule() const override { return Children::One; }

protected:
    TaskStatus OnUpdate() override;
};

class Wait : public ActionTask {
public:
    Shared<float> waitTime{1.0f};

protected:
    void ReadFields(const TaskFields& fields) override;
    void OnStart() override;
    TaskStatus OnUpdate() override;

private:
    double endTime_ = 0;
};

}  // namespace engine
