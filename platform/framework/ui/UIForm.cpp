#include "platform/framework/ui/UIForm.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/FrameworkLog.h"

namespace framework {

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                    bool isNewInstance, const UserData& userData) {
    serialId_ = serialId;
    uiFormAssetName_ = uiFormAssetName;
    uiGroupName_ = uiGroupName;
    if (!isNewInstance) return;
    logic_ = sceneObject().GetComponent<UIFormLogic>();
    if (!logic_) {
        FrameworkLog::Error("UI form '" + uiFormAssetName + "' can not get UI form logic.");
        return;
    }
    logic_->OnInit(userData);
}

void UIForm::OnOpen(const UserData& userData) {
    if (logic_) logic_->OnOpen(userData);
}

void UIForm::OnClose(bool isShutdown, const UserData& userData) {
    if (logic_) logic_->OnClose(isShutdown, userData);
}

void UIForm::OnRecycle() {
    if (logic_) logic_->OnRecycle();
}

}  // namespace framework
