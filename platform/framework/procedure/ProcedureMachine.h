#pragma once
// The procedure state machine: one state per procedure type, known by its type name (the full
// C++ name, e.g. "Ridgefell::ProcedureLaunch"), at most one of them current. A state may hand
// over from inside its own update or enter step; the new state's first update comes in the
// next Update.

#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/framework/procedure/Procedure.h"

namespace framework {

class ProcedureMachine {
public:
    ProcedureMachine() = default;
    // Shuts down when not done yet.
    ~ProcedureMachine();
    ProcedureMachine(const ProcedureMachine&) = delete;
    ProcedureMachine& operator=(const ProcedureMachine&) = delete;

    // Adds a state and runs its OnInit. A second state of the same type name, a missing state,
    // or any state once started or shut down, is refused with an error.
    bool AddState(const std::string& procedureTypeName, std::unique_ptr<Procedure> procedure);
    bool HasState(const std::string& procedureTypeName) const { return Find(procedureTypeName) != nullptr; }

    // Enters the first state. False with an error when it is unknown or the machine has
    // started already.
    bool Start(const std::string& procedureTypeName);
    // The current state's OnUpdate; nothing before Start or after Shutdown.
    void Update(float elapseSeconds, float realElapseSeconds);
    // Leaves the current state and enters the named one. A name the machine does not know keeps
    // the current state, with an error written once per name.
    bool ChangeState(const std::string& procedureTypeName);

    // Leaves the current state with isShutdown true, then destroys every state in the order
    // they were added. Later calls do nothing.
    void Shutdown();

    bool IsRunning() const { return current_ != nullptr; }
    bool IsShutdown() const { return shutdown_; }
    Procedure* CurrentProcedure() const { return current_; }
    // Type name of the current state; empty when there is none.
    const std::string& CurrentProcedureName() const;
    // Seconds of scaled time since the current state was entered.
    float CurrentProcedureTime() const { return currentTime_; }

private:
    struct State {
        std::string name;
        std::unique_ptr<Procedure> procedure;
    };
    const State* Find(const std::string& procedureTypeName) const;
    void Enter(const State& state);

    std::vector<State> states_;
    const State* currentState_ = nullptr;
    Procedure* current_ = nullptr;
    float currentTime_ = 0.0f;
    bool started_ = false;
    bool shutdown_ = false;
    std::unordered_set<std::string> refusedNames_;
};

}  // namespace framework
