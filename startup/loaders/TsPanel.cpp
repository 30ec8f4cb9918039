/*
 * For the steps the framework calls with a base version, the base logic runs first, then the
 * panel's own work, and the script's action comes last, so a script acts on a panel whose step is
 * otherwise done. Showing is deferred: opening only sets a flag, the next late update consumes it
 * and raises the alpha, and closing withdraws it.
 */
#include "startup/loaders/TsPanel.h"

#include "platform/engine/GetOrAddComponent.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "presentation/adaptation/UIAdapter.h"

namespace Ridgefell {
namespace {

void CallIfSet(const std::function<void()>& action) {
    if (action) action();
}

// The UI rectangle of the direct child "FrontPanel"; empty when there is none.
engine::Handle<engine::RectTransform> FrontPanelOf(const engine::Transform& panel) {
    const engine::Transform* frontPanel = panel.Find("FrontPanel");
    return frontPanel ? engine::RectTransform::Of(*frontPanel) : engine::Handle<engine::RectTransform>();
}

}  // namespace

// The handle is tested on every call, so one that has become empty is filled again; callers may
// use the result without a test of their own.
const engine::Handle<engine::CanvasGroup>& TsPanel::SelfCanvasGroup() {
    if (!_SelfCanvasGroup) _SelfCanvasGroup = engine::GetOrAddComponent<engine::CanvasGroup>(sceneObject());
    return _SelfCanvasGroup;
}

float TsPanel::Alpha() { return SelfCanvasGroup()->alpha(); }

// Packs both corners in the order OnInit unpacks them: a minimum (0.05, 0) and a maximum (0.95, 1)
// give (0.05, 0, 0.95, 1).
std::optional<engine::Vector4> TsPanel::FrontPanelAnchor() const {
    const auto frontPanel = FrontPanelOf(transform());
    if (!frontPanel) return std::nullopt;
    const auto &min = frontPanel->anchorMin(), &max = frontPanel->anchorMax();
    return engine::Vector4(min.x, min.y, max.x, max.y);
}

void TsPanel::OnInit(const framework::UserData& userData) {
    UIFormLogic::OnInit(userData);
    if (const auto self = engine::RectTransform::Of(transform())) self->StretchOverParent();
    const auto frontPanel = FrontPanelOf(transform());
    if (NeedAdapt && frontPanel) {
        const auto anchor = UIAdapter::Instance ? UIAdapter::Instance->GetAnchor() : engine::Vector4(0, 0, 1, 1);
        frontPanel->SetAnchorMin({anchor.x, anchor.y});
        frontPanel->SetAnchorMax({anchor.z, anchor.w});
    }
    SetAlpha(0.0f);
    CallIfSet(onInit);
}

void TsPanel::OnOpen(const framework::UserData& userData) {
    UIFormLogic::OnOpen(userData);
    // The alpha is still 0 while onOpen runs, so the script can fill the panel unseen.
    revealAtFrameEnd_ = true;
    CallIfSet(onOpen);
}

void TsPanel::LateUpdate() {
    if (!revealAtFrameEnd_) return;
    revealAtFrameEnd_ = false;
    SetAlpha(1.0f);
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
    // Without this, a panel opened and closed before the late update would turn opaque after its
    // closing.
    revealAtFrameEnd_ = false;
    SetAlpha(0.0f);
    CallIfSet(onClose);
}

void TsPanel::OnDestroy() { CallIfSet(onDestroy); }

}  // namespace Ridgefell
