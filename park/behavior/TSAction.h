#pragma once
// The task whose work a script does: at its start it hands itself, with its script name, to
// the callback hub's TsScriptAction slot; the script keeps it, reads its variables, sets
// UpdateAction (called each update with the frame's scaled time) and later Status, which the
// task answers. Without the slot, or a script that never sets Status, the task keeps running.
// Main thread only; the script's callbacks run inside the task's steps.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "park/behavior/BTActionBase.h"
#include "platform/behavior/SharedVariable.h"
#include "platform/behavior/TaskFields.h"

namespace BehaviorLogic {

class TSAction : public BTActionBase {
public:
    engine::Shared<std::string> ScriptName;
    std::vector<engine::NamedVariable> Variables;
    std::function<void(float)> UpdateAction;
    engine::TaskStatus Status = engine::TaskStatus::Running;

    // The variable of the last entry with that name, or null.
    std::shared_ptr<engine::SharedVariable> GetVariable(std::string name) const;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
};

}  // namespace BehaviorLogic
