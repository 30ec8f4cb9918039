#pragma once
// The logic of every script panel: a UI form logic whose steps call the scripts' actions when
// set (onInit, onOpen, onUpdate, onRecycle, onReveal, onClose, onDestroy). A panel is
// transparent (Alpha 0) from its init and whenever closed, and becomes opaque at the end of
// the frame in which it opened (its late update), once its layout is built. With NeedAdapt, a
// direct child "FrontPanel" takes the screen's safe-area anchors (UIAdapter) at init, the
// whole screen without an adapter. Main thread only.

#include <functional>
#include <optional>

#include "platform/engine/math/Vector4.h"
#include "platform/framework/ui/UIFormLogic.h"

namespace Ridgefell {

class TsPanel : public framework::UIFormLogic {
public:
    std::function<void()> onInit;
    std::function<void()> onOpen;
    std::function<void()> onRecycle;
    std::function<void()> onClose;
    std::function<void()> onDestroy;
    std::function<void()> onReveal;
    // Elapsed and real elapsed seconds.
    std::function<void(float, float)> onUpdate;

    bool NeedAdapt = true;

    // The panel's opacity (its canvas group's alpha).
    float Alpha() const { return alpha_; }
    // The anchors given to "FrontPanel" (minimum x, y, maximum x, y); none when the panel was
    // not adapted.
    std::optional<engine::Vector4> FrontPanelAnchor() const { return frontPanelAnchor_; }

    void OnInit(const framework::UserData& userData) override;
    void OnOpen(const framework::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnRecycle() override;
    void OnReveal() override;
    void OnClose(bool isShutdown, const framework::UserData& userData) override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    float alpha_ = 1.0f;
    bool revealAtFrameEnd_ = false;
    std::optional<engine::Vector4> frontPanelAnchor_;
};

}  // namespace Ridgefell
