/*
 * Drives a ProcedureMachine through its life and compares the callbacks its states receive with an
 * expected journal. Each StepRecorder writes its label and step into the journal shared with the
 * fixture, and may ask for a change of state from its own update. States are added before Start,
 * updates run the current one, and Shutdown or destruction ends them all. The log capture covers
 * the refusals that are reported as errors.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/framework/procedure/ProcedureMachine.h"

using framework::Procedure;
using framework::ProcedureMachine;

namespace {

using Journal = std::vector<std::string>;

// Notes every step; hands over to `next` from its update once `updatesBeforeChange` have run.
class StepRecorder : public Procedure {
public:
    StepRecorder(Journal& journal, std::string label, std::string next = {}, int updatesBeforeChange = 1)
        : journal_(journal), label_(std::move(label)), next_(std::move(next)), updatesBeforeChange_(updatesBeforeChange) {}

    void OnInit(ProcedureMachine&) override { Note("init"); }
    void OnEnter(ProcedureMachine&) override { Note("enter"); }
    void OnUpdate(ProcedureMachine& owner, float elapse, float realElapse) override {
        Note("update " + std::to_string(elapse) + "/" + std::to_string(realElapse));
        // The count starts with the first update and is not reset on entering. With
        // updatesBeforeChange 2 the first update only counts and the second changes state; from
        // then on every further update asks again, which the test of an unknown target relies on.
        if (!next_.empty() && ++updates_ >= updatesBeforeChange_) ChangeState(owner, next_);
    }
    void OnLeave(ProcedureMachine&, bool isShutdown) override { Note(isShutdown ? "leave shutdown" : "leave"); }
    void OnDestroy(ProcedureMachine&) override { Note("destroy"); }

private:
    void Note(const std::string& step) { journal_.push_back(label_ + ":" + step); }
    Journal& journal_;
    std::string label_;
    std::string next_;
    int updatesBeforeChange_;
    int updates_ = 0;
};

class ProcedureMachineTest : public ::testing::Test {
protected:
    ProcedureMachineTest() { engine::Log::SetEcho(false); }

    void Add(const std::string& name, std::string next = {}, int updatesBeforeChange = 1) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(machine.AddState(name, std::make_unique<StepRecorder>(journal, name, std::move(next), updatesBeforeChange)));
    }
    // Hands over the notes and empties the journal, so each comparison sees only the steps since
    // the last one.
    Journal Take() { return std::exchange(journal, {}); }

    // Declared before the machine so that it is destroyed after it: a machine going away still
    // calls OnDestroy on its states, and they write here.
    Journal journal;
    engine::LogCapture log;
    ProcedureMachine machine;
};

TEST_F(ProcedureMachineTest, EntersUpdatesAndChangesStateFromInsideUpdate) {
    Add("A", "B", 2);
    Add("B");
    EXPECT_EQ(Take(), (Journal{"A:init", "B:init"}));
    machine.Update(0.5f, 0.5f);  // not started: nothing runs
    EXPECT_TRUE(Take().empty());

    ASSERT_TRUE(machine.Start("A"));
    EXPECT_EQ(machine.CurrentProcedureName(), "A");
    machine.Update(0.25f, 0.5f);
    // The state's time adds up the first argument, 0.25, and not the real time of 0.5.
    EXPECT_FLOAT_EQ(machine.CurrentProcedureTime(), 0.25f);
    machine.Update(0.25f, 0.5f);
    // The change asked for in A's second update happens within that same Update call, so A's leave
    // and B's enter follow directly. std::to_string prints six decimals, hence "0.250000".
    EXPECT_EQ(Take(), (Journal{"A:enter", "A:update 0.250000/0.500000", "A:update 0.250000/0.500000", "A:leave",
                               "B:enter"}));
    EXPECT_EQ(machine.CurrentProcedureName(), "B");
    EXPECT_FLOAT_EQ(machine.CurrentProcedureTime(), 0.0f);

    // The new state's first update comes with the next frame's update.
    machine.Update(0.1f, 0.1f);
    EXPECT_EQ(Take(), (Journal{"B:update 0.100000/0.100000"}));
}

TEST_F(ProcedureMachineTest, ShutdownLeavesTheCurrentStateAndDestroysEveryState) {
    Add("A", "B");
    Add("B");
    Add("C");
    machine.Start("A");
    machine.Update(0.1f, 0.1f);
    Take();

    machine.Shutdown();
    // Only the current state is left, with the shutdown flag set; A and C are destroyed without
    // another leave.
    EXPECT_EQ(Take(), (Journal{"B:leave shutdown", "A:destroy", "B:destroy", "C:destroy"}));
    EXPECT_TRUE(machine.IsShutdown());
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_EQ(machine.CurrentProcedureName(), "");

    // After a shutdown, further updates and a second shutdown do nothing, and a change of state is
    // refused.
    machine.Update(0.1f, 0.1f);
    machine.Shutdown();
    EXPECT_FALSE(machine.ChangeState("A"));
    EXPECT_TRUE(Take().empty());
}

TEST_F(ProcedureMachineTest, DestroyingANeverStartedMachineStillDestroysItsStates) {
    {
        ProcedureMachine local;
        local.AddState("A", std::make_unique<StepRecorder>(journal, "A"));
        local.AddState("B", std::make_unique<StepRecorder>(journal, "B"));
    }
    // No state was entered, so none is left: the end of the scope brings only the destroy steps.
    EXPECT_EQ(Take(), (Journal{"A:init", "B:init", "A:destroy", "B:destroy"}));
}

TEST_F(ProcedureMachineTest, RefusesDuplicatesUnknownStatesAndLateAdditions) {
    Add("A", "Missing");
    EXPECT_FALSE(machine.AddState("A", std::make_unique<StepRecorder>(journal, "A2")));
    EXPECT_FALSE(machine.AddState("Null", nullptr));
    EXPECT_FALSE(machine.Start("Nowhere"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Nowhere"));

    ASSERT_TRUE(machine.Start("A"));
    EXPECT_FALSE(machine.Start("A"));
    EXPECT_FALSE(machine.AddState("Late", std::make_unique<StepRecorder>(journal, "Late")));

    // A change to an unknown state keeps the current one and reports the name once.
    log.Clear();
    // Both updates ask for "Missing", since A's count is already at its limit of 1, yet only one
    // error may be logged.
    machine.Update(0.1f, 0.1f);
    machine.Update(0.1f, 0.1f);
    EXPECT_EQ(machine.CurrentProcedureName(), "A");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Missing' which is not exist"));
}

}  // namespace
