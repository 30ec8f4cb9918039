#pragma once
// The framework's procedure component: owns the procedure state machine. When it starts it
// creates the procedures its scene fields list; it enters the entrance procedure at the end of
// that first frame, once every component of the scene has started, and updates the machine
// once per frame from then on. Destroying the component shuts the machine down.

#include <string>
#include <vector>

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/procedure/ProcedureMachine.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace framework {

class ProcedureComponent : public FrameworkComponent, public EditorFields {
public:
    void ReadEditorFields(const SceneFields& fields) override;

    void SetAvailableProcedureTypeNames(std::vector<std::string> names) { m_AvailableProcedureTypeNames = std::move(names); }
    void SetEntranceProcedureTypeName(std::string name) { m_EntranceProcedureTypeName = std::move(name); }

    ProcedureMachine& Machine() { return machine_; }
    Procedure* CurrentProcedure() const { return machine_.CurrentProcedure(); }
    bool HasProcedure(const std::string& procedureTypeName) const { return machine_.HasState(procedureTypeName); }

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
    ProcedureMachine machine_;
    bool entrancePending_ = false;
};

}  // namespace framework
