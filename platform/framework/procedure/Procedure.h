#pragma once
// One state of the procedure state machine. The machine calls OnInit once when the state is
// added, OnEnter when it becomes current, OnUpdate once per frame while current, OnLeave when
// another state takes over (isShutdown false) or the machine shuts down (true), and OnDestroy
// when the machine is shut down, for every state, current or not.

#include <string>
#include <typeinfo>

#include "platform/engine/TypeName.h"

namespace framework {

class ProcedureMachine;

class Procedure {
public:
    virtual ~Procedure() = default;
    Procedure(const Procedure&) = delete;
    Procedure& operator=(const Procedure&) = delete;

    virtual void OnInit(ProcedureMachine& /*owner*/) {}
    virtual void OnEnter(ProcedureMachine& /*owner*/) {}
    // `elapseSeconds` on scaled game time, `realElapseSeconds` unscaled.
    virtual void OnUpdate(ProcedureMachine& /*owner*/, float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    virtual void OnLeave(ProcedureMachine& /*owner*/, bool /*isShutdown*/) {}
    virtual void OnDestroy(ProcedureMachine& /*owner*/) {}

protected:
    Procedure() = default;

    // Hands over to the state of that type name (see ProcedureMachine::ChangeState).
    void ChangeState(ProcedureMachine& owner, const std::string& procedureTypeName);
    template <class T>
    void ChangeState(ProcedureMachine& owner) {
        ChangeState(owner, engine::TypeName(typeid(T)));
    }
};

}  // namespace framework
