/*
 * Resolves the loading screen's parts at start and hands its initialiser to the download manager,
 * which is how the progress, completion and failure handlers get registered. Each callback goes
 * through a weak reference that OnDestroy expires, so a late call from the manager does nothing.
 * Texts and fill amount are stored in members, and each handled progress also goes to the log.
 */
#include "startup/download/LoadPanel.h"

#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "startup/download/DownloadManager.h"
#include "startup/download/LoadingProgress.h"

namespace Ridgefell {
namespace {

// The localisation tables are not read during start-up here: a text shows its key.
const std::string& Text(const std::string& key) { return key; }

// Wraps a method so that it runs only while self_ still exists. Args cannot be deduced from the
// call: left out, the callback takes no arguments. SetProgress names them, with std::string by
// value to match the manager's listener, although the method takes a reference.
template <class Method, class... Args>
auto WhileShown(const std::shared_ptr<LoadPanel*>& self, Method method) {
    return [weak = std::weak_ptr<LoadPanel*>(self), method](Args... args) {
        if (const auto panel = weak.lock()) ((*panel)->*method)(args...);
    };
}

}  // namespace

LoadPanel::LoadPanel() = default;

engine::Handle<engine::SceneObject> LoadPanel::Part(const char* path) const {
    engine::Transform* part = transform().Find(path);
    // A missing part is logged and gives an empty handle, so Start goes on and the handlers test
    // the handles later.
    if (!part) engine::Log::Warning(std::string("The loading screen has no part '") + path + "'.");
    return part ? engine::Handle<engine::SceneObject>::From(&part->sceneObject()) : engine::Handle<engine::SceneObject>{};
}

void LoadPanel::Start() {
    isInit_ = false;
    DownloadProgress = Part("FrontPanel/DownloadProgress");
    m_DescriptionText = Part("FrontPanel/DownloadProgress/DownloadSize");
    m_ProgressSlider = Part("FrontPanel/DownloadProgress/DownloadFill");
    ErrorTip = Part("FrontPanel/ErrorTip");
    TipTitleText_ = Part("FrontPanel/ErrorTip/ErrorTitle");
    TipDesText_ = Part("FrontPanel/ErrorTip/ErrorDes");
    TipNoBtn = Part("FrontPanel/ErrorTip/Return_btn");
    VersionText = Part("FrontPanel/VersionText");
    TipNoBtnLabText_ = Part("FrontPanel/ErrorTip/Return_btn/Return_txt");
    manager_ = DownloadManager::Instance();
    if (manager_) manager_->initAction = WhileShown(self_, &LoadPanel::InitAction);
}

void LoadPanel::InitAction() {
    // A second call would add the three handlers again, and each progress would then be handled
    // twice.
    if (isInit_) return;
    if (manager_)
        manager_->AddAction(WhileShown<void (LoadPanel::*)(float, const std::string&), float, std::string>(
                                self_, &LoadPanel::SetProgress),
                            WhileShown(self_, &LoadPanel::DownloadComplete),
                            WhileShown(self_, &LoadPanel::DownloadFailure));
    isInit_ = true;
}

void LoadPanel::SetProgress(float progress, const std::string& description) {
    if (!DownloadProgress || !m_DescriptionText || !m_ProgressSlider) return;
    if (!DownloadProgress->activeSelf()) DownloadProgress->SetActive(true);
    fillAmount_ = progress;
    // At 1.0 the previous text stays. Below it, a description of "3/10" is stored as
    // "Setting_Download_Button:3/10", since Text returns the key.
    if (progress < 1.0f) descriptionText_ = Text("Setting_Download_Button") + ":" + description;
    PrintLoadingProgress("download", progress, description);
}

void LoadPanel::DownloadComplete() {
    if (DownloadProgress) DownloadProgress->SetActive(false);
}

void LoadPanel::DownloadFailure() { FailTip(); }

void LoadPanel::FailTip() {
    if (!ErrorTip) return;
    ErrorTip->SetActive(true);
    tipTitleText_ = Text("Prompt1");
    tipDesText_ = Text("SceneFailTitle");
    tipNoBtnLabText_ = Text("Confirm");
    engine::Log::Info("loading: failed: " + tipTitleText_ + " " + tipDesText_ + " [" + tipNoBtnLabText_ + "]");
}

void LoadPanel::OnDestroy() {
    // Listeners already added are not removed here; with self_ gone they do nothing.
    self_.reset();
    if (manager_) manager_->initAction = nullptr;
}

}  // namespace Ridgefell
