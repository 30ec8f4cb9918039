#pragma once
// A UI form: the component that the UI manager puts on each form instance, holding the form's
// serial id, asset name and group, and passing the manager's steps on to the form's logic
// (UIFormLogic.h). A reused instance keeps its form and logic; only a new instance inits its
// logic.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/event/UserData.h"
#include "platform/framework/ui/UIFormLogic.h"

namespace framework {

class UIForm : public engine::Component {
public:
    int SerialId() const { return serialId_; }
    const std::string& UIFormAssetName() const { return uiFormAssetName_; }
    const std::string& UIGroupName() const { return uiGroupName_; }
    // Empty when the instance has no logic.
    const engine::Handle<UIFormLogic>& Logic() const { return logic_; }

private:
    // The UI manager runs the steps.
    friend class UIManager;

    void OnInit(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName, bool isNewInstance,
                const UserData& userData);
    void OnOpen(const UserData& userData);
    void OnClose(bool isShutdown, const UserData& userData);
    void OnRecycle();

    int serialId_ = 0;
    std::string uiFormAssetName_;
    std::string uiGroupName_;
    engine::Handle<UIFormLogic> logic_;
};

}  // namespace framework
