/*
 * Keeps the state of one form instance and forwards its life cycle to the logic component found
 * beside it. Steps are passed on only when there is logic, and pause, cover and depth only when
 * they change, so the logic gets no repeated calls.
 */
#include "platform/framework/ui/UIForm.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/FrameworkLog.h"

namespace framework {

void UIForm::OnInit(int serialId, const std::string& uiFormAssetName, const std::string& uiGroupName,
                    bool pauseCoveredUIForm, bool isNewInstance, const UserData& userData) {
    serialId_ = serialId;
    uiFormAssetName_ = uiFormAssetName;
    uiGroupName_ = uiGroupName;
    pauseCoveredUIForm_ = pauseCoveredUIForm;
    // No real depth is -1, so the first SetDepth after each init reaches the logic, even for a
    // reused form that returns to its old place.
    depthInUIGroup_ = -1;
    // Reset directly, not through SetPaused and SetCovered, so a reused form's logic gets no
    // OnResume or OnReveal here.
    paused_ = false;
    covered_ = false;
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

void UIForm::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    if (logic_ && !paused_) logic_->OnUpdate(elapseSeconds, realElapseSeconds);
}

void UIForm::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    if (!logic_) return;
    if (paused)
        logic_->OnPause();
    else
        logic_->OnResume();
}

void UIForm::SetCovered(bool covered) {
    if (covered_ == covered) return;
    covered_ = covered;
    if (!logic_) return;
    if (covered)
        logic_->OnCover();
    else
        logic_->OnReveal();
}

void UIForm::SetDepth(int uiGroupDepth, int depthInUIGroup) {
    // A change of either depth is enough.
    if (uiGroupDepth_ == uiGroupDepth && depthInUIGroup_ == depthInUIGroup) return;
    uiGroupDepth_ = uiGroupDepth;
    depthInUIGroup_ = depthInUIGroup;
    if (logic_) logic_->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

}  // namespace framework
