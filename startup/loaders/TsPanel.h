#pragma once
// The logic of every script panel: a UI form logic whose steps call the scripts' actions when
// set (onInit, onOpen, onUpdate, onRecycle, onReveal, onClose, onDestroy). At init the form's
// UI rectangle is stretched over its parent. A panel is transparent (its canvas group's alpha
// 0, the group fetched or added on first use) from its init and whenever closed, and becomes
// opaque at the end of the frame in which it opened (its late update), once its layout is
// built. With NeedAdapt, a direct child "FrontPanel" that is a UI rectangle takes the screen's
// safe-area anchors (UIAdapter) at init, the whole screen without an adapter. Main thread only.

#include <functional>
#include <optional>

#include "platform/engine/Handle.h"
#include "platform/engine/math/Vector4.h"
#include "platform/framework/ui/UIFormLogic.h"
#include "platform/ui/CanvasGroup.h"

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
    float Alpha();
    // The anchors of "FrontPanel" (minimum x, y, maximum x, y); none when the panel has no such
    // UI rectangle.
    std::optional<engine::Vector4> FrontPanelAnchor() const;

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
    const engine::Handle<engine::CanvasGroup>& SelfCanvasGroup();
    void SetAlpha(float alpha) { SelfCanvasGroup()->SetAlpha(alpha); }

    engine::Handle<engine::CanvasGroup> _SelfCanvasGroup;
    bool revealAtFrameEnd_ = false;
};

}  // namespace Ridgefell
