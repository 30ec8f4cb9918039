/*
 * Opens panels and gives each result to the sender that asked. OpenPanel stores the callback under
 * asset path and sender and passes the sender along as user data; the success and failure events
 * bring that data back, and WaitingSender uses it to find the entry. Init must run once GameEntry
 * knows the event component, or no event arrives and requests stay waiting.
 */
#include "startup/entry/UIFormLoader.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

void UIFormLoader::Init() {
    const auto& events = GameEntry::Event();
    if (!events) {
        engine::Log::Error("UIFormLoader.Init: there is no event component; panels can not be opened.");
        return;
    }
    subscriptions_.push_back(events->Subscribe<framework::OpenUIFormSuccessEventArgs>(
        [this](const framework::OpenUIFormSuccessEventArgs& e) { OnOpenUIFormSuccess(e); }));
    subscriptions_.push_back(events->Subscribe<framework::OpenUIFormFailureEventArgs>(
        [this](const framework::OpenUIFormFailureEventArgs& e) { OnOpenUIFormFailure(e); }));
    subscriptions_.push_back(events->Subscribe<framework::CloseUIFormCompleteEventArgs>(
        [this](const framework::CloseUIFormCompleteEventArgs& e) { OnCloseUIFormComplete(e); }));
}

void UIFormLoader::OnDestroy() {
    // The handlers capture this, so they must be unsubscribed before the object goes away.
    if (const auto& events = GameEntry::Event())
        for (const auto token : subscriptions_) events->Unsubscribe(token);
    subscriptions_.clear();
}

void UIFormLoader::OpenPanel(const std::string& assetPath, const std::string& groupName, bool pauseCoveredUIForm,
                            const std::string& sender, std::function<void(engine::Handle<TsPanel>)> complete) {
    auto& waiting = _HandlerDict[assetPath];
    // A repeated request by the same sender is dropped with its callback while the first one
    // waits; another sender for the same path gets its own entry.
    if (waiting.contains(sender)) return;
    const auto& ui = GameEntry::UI();
    if (!ui) {
        engine::Log::Error(fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", assetPath,
                                       "there is no UI component"));
        return;
    }
    // Stored before the open call, so an event raised during that call already finds the entry.
    waiting.emplace(sender, std::move(complete));
    ui->OpenUIForm(assetPath, groupName, kPanelPriority, pauseCoveredUIForm, framework::UserData(sender));
}

void UIFormLoader::ClosePanel(const engine::Handle<TsPanel>& form) {
    const auto& ui = GameEntry::UI();
    if (ui && form) ui->CloseUIForm(form->sceneObject().GetComponent<framework::UIForm>());
}

bool UIFormLoader::IsWaiting(const std::string& assetPath, const std::string& sender) const {
    const auto waiting = _HandlerDict.find(assetPath);
    return waiting != _HandlerDict.end() && waiting->second.contains(sender);
}

// Returns a copy of the key, which stays valid when the caller erases the entry. An empty result
// means that the form was not requested here or was already answered.
std::optional<std::string> UIFormLoader::WaitingSender(const framework::UserData& userData,
                                                      const std::string& assetPath) const {
    const auto waiting = _HandlerDict.find(assetPath);
    if (waiting == _HandlerDict.end()) return std::nullopt;
    for (const auto& [sender, complete] : waiting->second)
        if (userData.Is(sender)) return sender;
    return std::nullopt;
}

void UIFormLoader::OnOpenUIFormSuccess(const framework::OpenUIFormSuccessEventArgs& e) {
    if (!e.UIForm) return;
    const std::string& assetPath = e.UIForm->UIFormAssetName();
    const auto sender = WaitingSender(e.UserData, assetPath);
    if (!sender) return;
    auto& waiting = _HandlerDict[assetPath];
    const auto complete = std::move(waiting[*sender]);
    // Removed before the callback runs, so the callback can request the same panel for the same
    // sender again.
    waiting.erase(*sender);
    auto* panel = dynamic_cast<TsPanel*>(e.UIForm->Logic().get());
    if (!panel) {
        engine::Log::Error(fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", assetPath,
                                       "the form's logic is no TsPanel"));
        return;
    }
    if (complete) complete(engine::Handle<TsPanel>::From(panel));
}

void UIFormLoader::OnOpenUIFormFailure(const framework::OpenUIFormFailureEventArgs& e) {
    engine::Log::Error(
        fmt::format("OpenUIForm Error-> assetPath: {0} message: {1}", e.UIFormAssetName, e.ErrorMessage));
    // The callback is dropped without being called, and the sender can ask again.
    if (const auto sender = WaitingSender(e.UserData, e.UIFormAssetName)) _HandlerDict[e.UIFormAssetName].erase(*sender);
}

// Does nothing by default; PanelLoader overrides it to log the close.
void UIFormLoader::OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs&) {}

}  // namespace Ridgefell
