#pragma once
// The loading screen of the launch scene: a progress group with a fill and a size text, and an
// error tip (title, description, a button that quits). It finds its parts by fixed child paths
// when it starts and registers its initialiser with the download manager; InitAction then adds
// its progress, completion and failure handlers there. Handlers do nothing once the parts they
// show are gone. Each progress is also printed as a loading line (LoadingProgress.h).
//
// Main thread. The texts are kept here, the fill amount is set at once.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "startup/download/DownloadManager.h"

namespace Ridgefell {

class LoadPanel : public engine::Component {
public:
    LoadPanel();

    void InitAction();
    void SetProgress(float progress, const std::string& description);
    void DownloadComplete();
    void DownloadFailure();
    void FailTip();

    bool isInit() const { return isInit_; }
    float FillAmount() const { return fillAmount_; }
    const std::string& DescriptionText() const { return descriptionText_; }
    const std::string& TipTitleText() const { return tipTitleText_; }
    const std::string& TipDesText() const { return tipDesText_; }
    const std::string& TipNoBtnLabText() const { return tipNoBtnLabText_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::SceneObject> Part(const char* path) const;

    engine::Handle<engine::SceneObject> DownloadProgress;
    engine::Handle<engine::SceneObject> m_DescriptionText;
    engine::Handle<engine::SceneObject> m_ProgressSlider;
    engine::Handle<engine::SceneObject> ErrorTip;
    engine::Handle<engine::SceneObject> TipTitleText_;
    engine::Handle<engine::SceneObject> TipDesText_;
    engine::Handle<engine::SceneObject> TipNoBtn;
    engine::Handle<engine::SceneObject> VersionText;
    engine::Handle<engine::SceneObject> TipNoBtnLabText_;
    engine::Handle<DownloadManager> manager_;  // found when the screen starts
    bool isInit_ = false;
    float fillAmount_ = 0.0f;
    std::string descriptionText_;
    std::string tipTitleText_;
    std::string tipDesText_;
    std::string tipNoBtnLabText_;
    // Held while the screen lives; the download manager's listeners keep a weak reference.
    std::shared_ptr<LoadPanel*> self_ = std::make_shared<LoadPanel*>(this);
};

}  // namespace Ridgefell
