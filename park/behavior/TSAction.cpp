/*
 * Hands the task to a script callback at its start, then runs the script's update function, if one
 * is set, and answers the current status.
 */
#include "park/behavior/TSAction.h"

#include "platform/engine/Time.h"
#include "startup/bridge/TSBridge.h"

namespace BehaviorLogic {

void TSAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("ScriptName", ScriptName);
    fields.Read("Variables", Variables);
}

void TSAction::OnStart() {
    if (Ridgefell::TSBridge::TsScriptAction)
        Ridgefell::TSBridge::TsScriptAction(ScriptName.Value(), std::static_pointer_cast<TSAction>(shared_from_this()));
}

engine::TaskStatus TSAction::OnUpdate() {
    // Runs before Status is read, so a status set inside the call is answered in the same update.
    if (UpdateAction) UpdateAction(engine::Time::deltaTime());
    return Status;
}

std::shared_ptr<engine::SharedVariable> TSAction::GetVariable(std::string name) const {
    std::shared_ptr<engine::SharedVariable> found;
    for (const auto& entry : Variables)
        if (entry.name == name) found = entry.variable;
    return found;
}

}  // namespace BehaviorLogic
