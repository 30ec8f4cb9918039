#include "startup/loaders/TsPanel.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "presentation/adaptation/UIAdapter.h"

namespace Ridgefell {
namespace {

void CallIfSet(const std::function<void()>& action) {
    if (action) action();
}

}  // namespace

void TsPanel::OnInit(const framework::UserData& userData) {
    UIFormLogic::OnInit(userData);
    const bool hasFrontPanel = transform().Find("FrontPanel") != nullptr;
    if (NeedAdapt && hasFrontPanel)
        frontPanelAnchor_ = UIAdapter::Instance ? UIAdapter::Instance->GetAnchor() : engine::Vector4(0, 0, 1, 1);
    alpha_ = 0.0f;
    CallIfSet(onInit);
}

void TsPanel::OnOpen(const framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    revealAtFrameEnd_ = true;
    CallIfSet(onOpen);
}

void TsPanel::LateUpdate() {
    if (!revealAtFrameEnd_) return;
    revealAtFrameEnd_ = false;
    alpha_ = 1.0f;
}

void TsPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    UIFormLogic::OnUpdate(elapseSeconds, realElapseSeconds);
    if (onUpdate) onUpdate(elapseSeconds, realElapseSeconds);
}

void TsPanel::OnRecycle() {
    UIFormLogic::OnRecycle();
    CallIfSet(onRecycle);
}

void TsPanel::OnReveal() {
    UIFormLogic::OnReveal();
    CallIfSet(onReveal);
}

void TsPanel::OnClose(bool isShutdown, const framework::UserData& userData) {
    UIFormLogic::OnClose(isShutdown, userData);
    revealAtFrameEnd_ = false;
    alpha_ = 0.0f;
    CallIfSet(onClose);
}

void TsPanel::OnDestroy() { CallIfSet(onDestroy); }

}  // namespace Ridgefell
