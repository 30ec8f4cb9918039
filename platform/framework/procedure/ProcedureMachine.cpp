/*
 * Holds the states in a vector and runs their callbacks as the current one changes. States are
 * added first, then Start enters one, Update runs it, ChangeState swaps it and Shutdown ends the
 * machine for good, since started_ and shutdown_ are not reset. Callbacks run inside these calls
 * and may call back into the machine, so the order of field writes and callbacks matters.
 */
#include "platform/framework/procedure/ProcedureMachine.h"

#include "platform/framework/FrameworkLog.h"

namespace framework {

void Procedure::ChangeState(ProcedureMachine& owner, const std::string& procedureTypeName) {
    owner.ChangeState(procedureTypeName);
}

ProcedureMachine::~ProcedureMachine() { Shutdown(); }

bool ProcedureMachine::AddState(const std::string& procedureTypeName, std::unique_ptr<Procedure> procedure) {
    if (!procedure) {
        FrameworkLog::Error("Procedure '" + procedureTypeName + "' is invalid.");
        return false;
    }
    // currentState_ points into states_, so the vector must not grow once a state is current: a
    // reallocation would leave the pointer dangling.
    if (started_ || shutdown_) {
        FrameworkLog::Error("Can not add procedure '" + procedureTypeName + "' to a running procedure machine.");
        return false;
    }
    if (HasState(procedureTypeName)) {
        FrameworkLog::Error("Procedure '" + procedureTypeName + "' is already exist.");
        return false;
    }
    states_.push_back({procedureTypeName, std::move(procedure)});
    states_.back().procedure->OnInit(*this);
    return true;
}

bool ProcedureMachine::Start(const std::string& procedureTypeName) {
    if (started_ || shutdown_) {
        FrameworkLog::Error("Procedure machine is already started.");
        return false;
    }
    const State* state = Find(procedureTypeName);
    if (!state) {
        FrameworkLog::Error("Can not start procedure machine at '" + procedureTypeName + "' which is not exist.");
        return false;
    }
    // Set before Enter, so that a Start or AddState called from the state's OnEnter is refused.
    started_ = true;
    Enter(*state);
    return true;
}

void ProcedureMachine::Update(float elapseSeconds, float realElapseSeconds) {
    if (!current_ || shutdown_) return;
    // Added before OnUpdate, so the time a state reads there includes the present frame.
    currentTime_ += elapseSeconds;
    current_->OnUpdate(*this, elapseSeconds, realElapseSeconds);
}

bool ProcedureMachine::ChangeState(const std::string& procedureTypeName) {
    if (!current_ || shutdown_) {
        FrameworkLog::Error("Procedure machine is not running; can not change to '" + procedureTypeName + "'.");
        return false;
    }
    // The current state's own name is accepted too: the state is left and entered again, and its
    // time restarts at 0.
    const State* next = Find(procedureTypeName);
    if (!next) {
        if (refusedNames_.insert(procedureTypeName).second)
            FrameworkLog::Error("Can not change procedure to '" + procedureTypeName + "' which is not exist; staying in '" +
                                currentState_->name + "'.");
        return false;
    }
    current_->OnLeave(*this, false);
    Enter(*next);
    return true;
}

void ProcedureMachine::Shutdown() {
    if (shutdown_) return;
    // Set before the callbacks, so a ChangeState from OnLeave or OnDestroy is refused and a nested
    // Shutdown returns at once.
    shutdown_ = true;
    if (current_) current_->OnLeave(*this, true);
    current_ = nullptr;
    currentState_ = nullptr;
    for (auto& state : states_) state.procedure->OnDestroy(*this);
}

const std::string& ProcedureMachine::CurrentProcedureName() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return currentState_ ? currentState_->name : none;
}

const ProcedureMachine::State* ProcedureMachine::Find(const std::string& procedureTypeName) const {
    for (const auto& state : states_)
        if (state.name == procedureTypeName) return &state;
    return nullptr;
}

void ProcedureMachine::Enter(const State& state) {
    currentState_ = &state;
    current_ = state.procedure.get();
    currentTime_ = 0.0f;
    // OnEnter comes last because it may change state. If A's OnEnter changes to B, A is left and B
    // entered before this call returns, and B stays current because nothing is written afterwards.
    current_->OnEnter(*this);
}

}  // namespace framework
