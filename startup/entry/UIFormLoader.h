#pragma once
// The older panel loader: opens the scripts' panels as framework UI forms and hands each
// requester its panel. A request is keyed by (panel asset path, sender name): while one is
// pending, the same sender's further requests for that path are dropped; different senders may
// wait for the same path at once, each getting its own form. Init subscribes to the UI
// component's form events (open success, open failure, close complete) and must run once,
// after the event component exists. A form whose logic is no TsPanel is logged and its
// requester not called; a failed open is logged and forgets its request, so the sender may ask
// again. A completed close does nothing here (PanelLoader logs it). Main thread only.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/event/EventBus.h"
#include "platform/framework/ui/UIFormEvents.h"
#include "startup/loaders/TsPanel.h"

namespace Ridgefell {

class UIFormLoader : public framework::FrameworkComponent {
public:
    // Priority of the panels' asset loads.
    static constexpr int kPanelPriority = 100000;

    void Init();
    void OpenPanel(const std::string& assetPath, const std::string& groupName, bool pauseCoveredUIForm,
                   const std::string& sender, std::function<void(engine::Handle<TsPanel>)> complete);
    void ClosePanel(const engine::Handle<TsPanel>& form);
    // Whether the sender's request for the path is pending.
    bool IsWaiting(const std::string& assetPath, const std::string& sender) const;

protected:
    void OnDestroy() override;
    virtual void OnCloseUIFormComplete(const framework::CloseUIFormCompleteEventArgs& e);

private:
    // The waiting sender of the path whose name the user data holds.
    std::optional<std::string> WaitingSender(const framework::UserData& userData, const std::string& assetPath) const;
    void OnOpenUIFormSuccess(const framework::OpenUIFormSuccessEventArgs& e);
    void OnOpenUIFormFailure(const framework::OpenUIFormFailureEventArgs& e);

    std::unordered_map<std::string, std::unordered_map<std::string, std::function<void(engine::Handle<TsPanel>)>>>
        _HandlerDict;
    std::vector<framework::SubscriptionToken> subscriptions_;
};

}  // namespace Ridgefell
