/*
 * Drives the check and download of remote resources and tells listeners about progress, completion
 * and failure. CheckRemoteResources subscribes to the update events, fetches the version list and
 * then checks the resources, which yields the number of bytes to load; UpdateResources starts the
 * download itself. During the download the events keep one length entry per resource, and their
 * sum against that total is the reported progress. Callbacks handed to the resource component hold
 * only a weak reference to self_, so they do nothing once OnDestroy has reset it.
 */
#include "startup/download/DownloadManager.h"

#include <fmt/format.h>

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeName.h"
#include "platform/framework/ByteLengthText.h"
#include "platform/framework/resource/ResourceUpdateEvents.h"
#include "services/analytics/VoAnalytics.h"
#include "startup/entry/GameEntry.h"
#include "startup/procedures/ProcedureConst.h"

namespace Ridgefell {
namespace {

// Calls `method` on the manager while it lives.
template <class... Args, class Method>
auto WhileAlive(const std::shared_ptr<DownloadManager*>& self, Method method) {
    // The shared pointer owns a pointer to the manager, not the manager itself, so holding it does
    // not extend the manager's life. It serves as a token: once it is released, lock() fails and
    // the call is dropped.
    return [weak = std::weak_ptr<DownloadManager*>(self), method](const Args&... args) {
        if (const auto manager = weak.lock()) ((*manager)->*method)(args...);
    };
}

}  // namespace

engine::Handle<DownloadManager> DownloadManager::Instance() {
    // The scene is searched only while no instance is cached, so a manager that appears later is
    // still found by the next call.
    if (!s_Instance) s_Instance = engine::FindFirstObjectByType<DownloadManager>();
    if (!s_Instance)
        engine::Log::Error("Cannot find singleton instance of " + engine::SimpleTypeName<DownloadManager>() + " in scene");
    return s_Instance;
}

void DownloadManager::Init() {
    if (initAction) initAction();
}

void DownloadManager::AddAction(std::function<void(float, std::string)> progress, std::function<void()> complete,
                                std::function<void()> failure) {
    // Empty callbacks are skipped, so a caller can pass nullptr for what it does not need, as
    // UpdateResources does for progress.
    if (progress) progressAction.AddListener(std::move(progress));
    if (complete) downloadCompleteAction.AddListener(std::move(complete));
    if (failure) downloadFailureAction.AddListener(std::move(failure));
}

void DownloadManager::SetProgress(float fraction, const std::string& text) { progressAction.Invoke(fraction, text); }

void DownloadManager::DownloadComplete() {
    downloadCompleteAction.Invoke();
    // Completion listeners are one-shot. Both the group completion and the all-complete event can
    // lead here, and clearing the list keeps the second from calling the same listeners again.
    downloadCompleteAction.RemoveAllListeners();
}

// Failure listeners stay registered, so they can run several times in one update, once for each
// resource that runs out of retries.
void DownloadManager::DownloadFailure() { downloadFailureAction.Invoke(); }

void DownloadManager::CheckRemoteResources(std::function<void()> onCheckComplete) {
    // The version info must be set before a check; without it neither the callback nor the failure
    // listeners are called.
    if (!versionInfo_) {
        engine::Log::Error("未设置更新信息");
        return;
    }
    onCheckResourcesComplete = std::move(onCheckComplete);
    // After one successful check, later calls answer at once, before this method returns, and make
    // no new request.
    if (isResourcesChecked_) {
        if (onCheckResourcesComplete) onCheckResourcesComplete();
        return;
    }
    if (!GameEntry::Resource()) {
        engine::Log::Error("The resource component is missing; the remote resources cannot be checked.");
        return DownloadFailure();
    }
    // Subscribed ahead of the request; a repeated check after a failure adds no second set,
    // because AddEvents returns when subscriptions exist.
    AddEvents();
    GameEntry::Resource()->UpdateVersionList(
        versionInfo_->VersionListLength, versionInfo_->VersionListHashCode, versionInfo_->VersionListCompressedLength,
        versionInfo_->VersionListCompressedHashCode,
        {WhileAlive<std::string, std::string>(self_, &DownloadManager::OnVersionListUpdated),
         WhileAlive<std::string, std::string>(self_, &DownloadManager::OnVersionListFailed)});
}

void DownloadManager::OnVersionListUpdated(const std::string&, const std::string& downloadUri) {
    engine::Log::Info("Runtime ----------------> Update version list from '" + downloadUri + "' success.");
    GameEntry::Resource()->CheckResources(
        [self = std::weak_ptr<DownloadManager*>(self_)](const framework::CheckResourcesResult& result) {
            const auto manager = self.lock();
            if (!manager) return;
            // isResourcesChecked_ stays false on failure, so the next CheckRemoteResources runs
            // the whole check again.
            if (!result.Succeeded) return (*manager)->DownloadFailure();
            (*manager)->isResourcesChecked_ = true;
            (*manager)->m_UpdateTotalCompressedLength = result.UpdateTotalCompressedLength;
            if ((*manager)->onCheckResourcesComplete) (*manager)->onCheckResourcesComplete();
        },
        false);
}

void DownloadManager::OnVersionListFailed(const std::string& downloadUri, const std::string& errorMessage) {
    engine::Log::Info("Runtime ----------------> Update version list from '" + downloadUri +
                      "' failure, error message is '" + errorMessage + "'.");
    // Dropping the subscriptions also empties the list, which lets AddEvents subscribe afresh on
    // the next attempt.
    RemoveEvents();
    // The check stays unanswered; whoever waits for it learns of the failure.
    DownloadFailure();
}

void DownloadManager::UpdateResources(std::shared_ptr<framework::ResourceGroup> group,
                                      std::function<void()> onSuccessful, std::function<void()> onFail) {
    // Listeners of an earlier update must go before the new ones are added, or they would be told
    // about this update too. Progress listeners are kept.
    downloadFailureAction.RemoveAllListeners();
    downloadCompleteAction.RemoveAllListeners();
    AddAction(nullptr, std::move(onSuccessful), std::move(onFail));
    // Remembered before the update starts, since OnUpdateResourcesComplete compares against it.
    // Null means that all resources are updated; then completion is announced by the all-complete
    // event alone.
    resourceGroup = group;
    const auto resource = GameEntry::Resource();
    if (!resource) {
        engine::Log::Error("The resource component is missing; the resources cannot be updated.");
        return DownloadFailure();
    }
    const auto completion = [self = std::weak_ptr<DownloadManager*>(self_)](
                                std::shared_ptr<framework::ResourceGroup> updated, bool result) {
        if (const auto manager = self.lock()) (*manager)->OnUpdateResourcesComplete(updated, result);
    };
    if (group) {
        // Measured as the latest check knows the group: after a remote check the live group
        // still describes the installed list, all of it ready.
        const auto latest = resource->GetTempResourceGroup(group->Name());
        const auto& measured = latest ? latest : group;
        // Only what is still to be loaded counts: a group of 100 bytes with 40 ready gives a total
        // of 60. Without a group, the total found by the check remains in use.
        m_UpdateTotalCompressedLength = measured->TotalCompressedLength() - measured->ReadyCompressedLength();
        resource->UpdateResources(group->Name(), completion);
    } else {
        resource->UpdateResources(completion);
    }
}

void DownloadManager::OnUpdateResourcesComplete(const std::shared_ptr<framework::ResourceGroup>& group, bool result) {
    engine::Log::Error(fmt::format("OnUpdateResourcesComplete {0}", result ? "True" : "False"));
    // A failed update is no completion: its last failure reaches the failure listeners.
    if (result && group && group == resourceGroup) DownloadComplete();
}

void DownloadManager::AddEvents() {
    const auto events = GameEntry::Event();
    // A non-empty list means the handlers are already in place; subscribing twice would handle
    // each event twice.
    if (!events || !subscriptions_.empty()) return;
    engine::Log::Info("AddEvent");
    using namespace framework;
    // These handlers capture a plain `this`, unlike the weak callbacks above, so they must be
    // unsubscribed before the manager goes away.
    subscriptions_ = {
        events->Subscribe<ResourceUpdateStartEventArgs>(
            [this](const ResourceUpdateStartEventArgs& args) { OnResourceUpdateStart(args.Name); }),
        events->Subscribe<ResourceUpdateChangedEventArgs>([this](const ResourceUpdateChangedEventArgs& args) {
            OnResourceUpdateChanged(args.Name, args.CurrentLength);
        }),
        events->Subscribe<ResourceUpdateSuccessEventArgs>([this](const ResourceUpdateSuccessEventArgs& args) {
            OnResourceUpdateSuccess(args.Name, args.CompressedLength);
        }),
        events->Subscribe<ResourceUpdateFailureEventArgs>([this](const ResourceUpdateFailureEventArgs& args) {
            OnResourceUpdateFailure(args.Name, args.DownloadUri, args.RetryCount, args.TotalRetryCount,
                                    args.ErrorMessage);
        }),
        events->Subscribe<ResourceUpdateAllCompleteEventArgs>(
            [this](const ResourceUpdateAllCompleteEventArgs&) { OnResourceUpdateAllComplete(); }),
    };
}

void DownloadManager::RemoveEvents() {
    if (subscriptions_.empty()) return;
    if (const auto events = GameEntry::Event())
        for (const auto token : subscriptions_) events->Unsubscribe(token);
    subscriptions_.clear();
    engine::Log::Info("RemoveEvent");
}

// Gives null for a resource whose start event has not been seen.
UpdateLengthData* DownloadManager::Find(const std::string& name) {
    for (auto& entry : m_UpdateLengthData)
        if (entry.Name == name) return &entry;
    return nullptr;
}

void DownloadManager::OnResourceUpdateStart(const std::string& name) {
    // A resource that starts again reuses its entry. Its length returns to 0, so the progress may
    // go backwards, but its bytes are not counted twice.
    if (auto* entry = Find(name)) {
        engine::Log::Warning(fmt::format("'{0}' ResourceUpdateStart.", name));
        entry->Length = 0;
        RefreshProgress();
        return;
    }
    m_UpdateLengthData.emplace_back(name);
}

void DownloadManager::OnResourceUpdateChanged(const std::string& name, std::int64_t currentLength) {
    auto* entry = Find(name);
    if (!entry) {
        engine::Log::Warning(fmt::format("'{0}' ResourceUpdateChanged.", name));
        return;
    }
    entry->Length = static_cast<int>(currentLength);
    RefreshProgress();
}

void DownloadManager::OnResourceUpdateSuccess(const std::string& name, std::int32_t compressedLength) {
    engine::Log::Info(fmt::format("Update resource '{0}' success.", name));
    if (auto* entry = Find(name)) {
        // Sets the full compressed length, so the sum is right even if the last change event
        // reported less.
        entry->Length = compressedLength;
        RefreshProgress();
    }
}

void DownloadManager::OnResourceUpdateFailure(const std::string& name, const std::string& uri, int retryCount,
                                              int totalRetryCount, const std::string& errorMessage) {
    const std::string message =
        fmt::format("Update resource '{0}' failure from '{1}' with error message '{2}', retry count '{3}'.", name, uri,
                    errorMessage, retryCount);
    // An attempt with retries left is only logged: with a total of 3, counts 0 to 2 return here
    // and count 3 is reported as a failure.
    if (retryCount < totalRetryCount) {
        engine::Log::Info(message);
        return;
    }
    engine::Log::Error(message);
    VoAnalytics::LogEvent("Game", "ResourcesUpdate", "Fail");
    DownloadFailure();
}

void DownloadManager::OnResourceUpdateAllComplete() {
    engine::Log::Error("OnResourceUpdateAllComplete");
    // Listeners run before the completed flag is saved, and the subscriptions are released last.
    DownloadComplete();
    if (const auto setting = GameEntry::Setting()) {
        setting->SetBool(ProcedureConst::DownloadCompleteKey, true);
        setting->Save();
    }
    RemoveEvents();
}

void DownloadManager::RefreshProgress() {
    // Summed in 64 bits, as many resources together can exceed the 32-bit range. With 30 of 120
    // bytes loaded the fraction is 0.25.
    std::int64_t sum = 0;
    for (const auto& entry : m_UpdateLengthData) sum += entry.Length;
    const std::string text =
        framework::ByteLengthText(sum) + "/" + framework::ByteLengthText(m_UpdateTotalCompressedLength);
    SetProgress(static_cast<float>(sum) / static_cast<float>(m_UpdateTotalCompressedLength), text);
}

void DownloadManager::OnDestroy() {
    // Unsubscribing ends the handlers that hold `this`; resetting self_ then silences the version
    // list, check and update callbacks still pending.
    RemoveEvents();
    self_.reset();
}

}  // namespace Ridgefell
