/*
 * Turns the procedure names from the scene fields into a filled state machine and drives it from
 * the component's frame callbacks. Start creates and adds the states, the LateUpdate after it
 * enters the entrance state, and later Update calls run whichever state is current. The names must
 * be set before Start, which goes through the list once.
 */
#include "platform/framework/procedure/ProcedureComponent.h"

#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/procedure/ProcedureRegistry.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace framework {

void ProcedureComponent::ReadEditorFields(const SceneFields& fields) {
    fields.Read("m_AvailableProcedureTypeNames", m_AvailableProcedureTypeNames);
    fields.Read("m_EntranceProcedureTypeName", m_EntranceProcedureTypeName);
}

void ProcedureComponent::Start() {
    for (const auto& name : m_AvailableProcedureTypeNames) {
        auto procedure = ProcedureRegistry::Create(name);
        if (!procedure) {
            FrameworkLog::Error("Can not create procedure instance '" + name + "'.");
            // An unregistered name does not stop the others from being added; it is fatal when it
            // is the entrance name, checked below.
            continue;
        }
        machine_.AddState(name, std::move(procedure));
    }
    if (!machine_.HasState(m_EntranceProcedureTypeName)) {
        FrameworkLog::Error("Entrance procedure '" + m_EntranceProcedureTypeName + "' is invalid.");
        // Nothing would ever run: the game cannot start.
        engine::Application::Fail("the procedures cannot start: entrance procedure '" + m_EntranceProcedureTypeName +
                                  "' is invalid");
        return;
    }
    entrancePending_ = true;
}

// Until LateUpdate has entered the entrance state no state is current, and the machine ignores
// this call.
void ProcedureComponent::Update() { machine_.Update(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }

void ProcedureComponent::LateUpdate() {
    if (!entrancePending_) return;
    entrancePending_ = false;
    machine_.Start(m_EntranceProcedureTypeName);
}

void ProcedureComponent::OnDestroy() { machine_.Shutdown(); }

}  // namespace framework
