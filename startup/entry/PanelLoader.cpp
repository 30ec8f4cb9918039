#include "startup/entry/PanelLoader.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

void PanelLoader::Init() {
    const auto& events = GameEntry::Event();
    if (!events) {
        engine::Log::Error("PanelLoader.Init: there is no event component; panels can not be opened.");
        return;
    }
    subscriptions_.push_back(events->Subscribe<framework::OpenUIFormSuccessEventArgs>(
        [this](const framework::OpenUIFormSuccessEventArgs& e) { OnOpenUIFormSuccess(e); }));
    subscriptions_.push_back(events->Subscribe<framework::OpenUIFormFailureEventArgs>(
        [this](const framework::OpenUIFormFailureEventArgs& e) { OnOpenUIFormFailure(e); }));
    subscriptions_.push_back(events->Subscribe<framework::CloseUIFormCompleteEventArgs>(
        [this](const framework::CloseUIFormCompleteEventArgs& e) { OnCloseUIFormComplete(e); }));
}

void PanelLoader::OnDestroy() {
    if (const auto& events = GameEntry::Event())
        for (const auto token : subscriptions_) events->Unsubscribe(token);
    subscriptions_.clear();
}

void PanelLoader::OpenPanel(const std::string& assetPath, const std::string& groupName, bool pauseCoveredUIForm,
                            const std::string& sender, std::function<void(engine::Handle<TsPanel>)> complete) {
    auto& waiting = _HandlerDict[assetPath];
    if (waiting.contains(sender)) return;
    const auto& ui = GameEntry::UI();
    if (!ui) {
        engine::Log::Error(fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", assetPath,
                                       "there is no UI component"));
        return;
    }
    waiting.emplace(sender, std::move(complete));
    ui->OpenUIForm(assetPath, groupName, kPanelPriority, pauseCoveredUIForm, framework::UserData(sender));
}

void PanelLoader::ClosePanel(const engine::Handle<TsPanel>& form) {
    const auto& ui = GameEntry::UI();
    if (ui && form) ui->CloseUIForm(form->sceneObject().GetComponent<framework::UIForm>());
}

void PanelLoader::ReleaseUI(const engine::Handle<TsPanel>& form) {
    const auto& ui = GameEntry::UI();
    if (ui && form) ui->ReleaseUI(form->sceneObject().GetComponent<framework::UIForm>());
}

bool PanelLoader::IsWaiting(const std::string& assetPath, const std::string& sender) const {
    const auto waiting = _HandlerDict.find(assetPath);
    return waiting != _HandlerDict.end() && waiting->second.contains(sender);
}

std::optional<std::string> PanelLoader::WaitingSender(const framework::UserData& userData,
                                                      const std::string& assetPath) const {
    const auto waiting = _HandlerDict.find(assetPath);
    if (waiting == _HandlerDict.end()) return std::nullopt;
    for (const auto& [sender, complete] : waiting->second)
        if (userData.Is(sender)) return sender;
    return std::nullopt;
}

void PanelLoader::OnOpenUIFormSuccess(const framework::OpenUIFormSuccessEventArgs& e) {
    if (!e.UIForm) return;
    const std::string& assetPath = e.UIForm->UIFormAssetName();
    const auto sender = WaitingSender(e.UserData, assetPath);
    if (!sender) return;
    auto& waiting = _HandlerDict[assetPath];
    const auto complete = std::move(waiting[*sender]);
    waiting.erase(*sender);
    auto* panel = dynamic_cast<TsPanel*>(e.UIForm->Logic().get());
    if (!panel) {
        engine::Log::Error(fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", assetPath,
                                       "the form's logic is no TsPanel"));
        return;
    }
    if (complete) complete(engine::Handle<TsPanel>::From(panel));
}

void PanelLoader::OnOpenUIFormFailure(const framework::OpenUIFormFailureEventArgs& e) {
    engine::Log::Error(
        fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", e.UIFormAssetName, e.ErrorMessage));
    if (const auto sender = WaitingSender(e.UserData, e.UIFormAssetName)) _HandlerDict[e.UIFormAssetName].erase(*sender);
}

void PanelLoader::OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& e) {
    engine::Log::Info("关闭界面成功 " + e.UIFormAssetName);
}

}  // namespace Ridgefell
