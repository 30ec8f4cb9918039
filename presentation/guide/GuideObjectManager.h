#pragma once
// The scripts' entry to the tutorial overlay: one service, made on first GetInstance, that
// creates the overlay (Init) and shows hints on it. Every operation before Init logs
// "_guideCanvas为null, 请先初始化GuideObjectManager" and does nothing. Main thread; lives for
// the whole run.

#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "presentation/guide/GuideCanvas.h"

namespace Vostra {

class GuideObjectManager {
public:
    static GuideObjectManager& GetInstance();

    // Instantiates the overlay template at the origin, as "GuideCanvas".
    void Init(const framework::Asset& guideTemplate);
    // The same with the template loaded by its asset path (a "Prefab"); a path that loads
    // nothing is logged and creates nothing.
    void Init(const std::string& templatePath);
    // Highlights the targets named in `targetPath` ('|' between scene paths) and adopts `hint`.
    void ShowHints(const std::string& targetPath, const engine::Handle<engine::SceneObject>& hint);
    void ClearHints();
    // The overlay blocks input (outside the highlights) / stops blocking it.
    void Show();
    void Hide();
    void ShowCurrentGuideName(const std::string& guidePurposeName, const std::string& guideStepName,
                              const std::string& finishedGuideStepName);
    // The overlay, or empty (with the error) before Init.
    engine::Handle<GuideCanvas> guideCanvas() const;

private:
    GuideObjectManager() = default;
    engine::Handle<GuideCanvas> _guideCanvas;
};

// The tutorial's skip keys.
class GuideSetting {
public:
    GuideSetting() = delete;
    static std::string GetSaveKey(const std::string& purposeName) { return purposeName + "Skip"; }
    static bool GetIsSkip(const std::string&) { return false; }
};

}  // namespace Vostra
