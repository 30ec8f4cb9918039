#pragma once
// A UI form: the component that the UI manager puts on each form instance, holding the form's
// serial id, asset name, group and open settings, and passing the manager's and the group's
// steps on to the form's logic (UIFormLogic.h). A reused instance keeps its form and logic;
// only a new instance inits its logic.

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
    // Whether the forms below it in its group are paused while it is open.
    bool PauseCoveredUIForm() const { return pauseCoveredUIForm_; }
    // 0 for the topmost form of its group, then 1, 2, ... downwards.
    int DepthInUIGroup() const { return depthInUIGroup_; }
    bool Paused() const { return paused_; }
    bool Covered() const { return covered_; }
    // Empty when the instance has no logic.
    const engine::Handle<UIFormLogic>& Logic() const { return logic_; }

private:
    // The UI manager and the form's group run the steps.
    friend class UIManager;
    friend class UIGroup;

    void OnInit(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                bool pauseCoveredUIForm, bool isNewInstance, const UserData& userData);
    void OnOpen(const UserData& userData);
    void OnClose(bool isShutdown, const UserData& userData);
    void OnRecycle();
    void OnUpdate(float elapseSeconds, float realElapseSeconds);
    void SetPaused(bool paused);
    void SetCovered(bool covered);
    void SetDepth(int uiGroupDepth, int depthInUIGroup);

    int serialId_ = 0;
    std::string uiFormAssetName_;
    std::string uiGroupName_;
    bool pauseCoveredUIForm_ = false;
    int depthInUIGroup_ = -1;
    int uiGroupDepth_ = 0;
    bool paused_ = false;
    bool covered_ = false;
    engine::Handle<UIFormLogic> logic_;
};

}  // namespace framework
