#pragma once
// The download manager of the launch scene: drives the resource module's updater for the
// start-up procedures and the scripts. It downloads the remote version list that the version
// check described, re-checks the resources against it (once per run), updates one resource group
// or all resources, counts the downloaded bytes per resource and reports progress, completion and
// failure to its listeners (the loading screen's among them).
//
// Main thread only. Completion listeners run once and are cleared; failure listeners stay.
// UpdateResources replaces the completion and failure listeners. The check's completion runs
// only after a successful version-list download; a failed one is reported to the failure
// listeners, so that a forced update never waits without a message.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/framework/event/EventBus.h"
#include "platform/framework/resource/ResourceRecord.h"
#include "startup/download/UpdateLengthData.h"
#include "startup/procedures/VersionInfo.h"

namespace Ridgefell {

class DownloadManager : public engine::Component {
public:
    // The scene's download manager (cached); empty, with an error log, while the scene has none.
    static engine::Handle<DownloadManager> Instance();

    // The loading screen's initialiser, set by the loading screen.
    std::function<void()> initAction;

    void Init();
    // Adds each given listener (an empty one adds nothing).
    void AddAction(std::function<void(float, std::string)> progress, std::function<void()> complete,
                   std::function<void()> failure);
    void SetProgress(float fraction, const std::string& text);
    // Raises the completion listeners, then clears them.
    void DownloadComplete();
    void DownloadFailure();

    // The version record of this run; null when the version check did not run or failed.
    const std::shared_ptr<VersionInfo>& versionInfo() const { return versionInfo_; }
    void SetUpdateInfo(std::shared_ptr<VersionInfo> versionInfo) { versionInfo_ = std::move(versionInfo); }
    // The remote check has completed once in this run.
    bool isResourcesChecked() const { return isResourcesChecked_; }
    // Bytes to download: the denominator of the progress.
    std::int64_t UpdateTotalCompressedLength() const { return m_UpdateTotalCompressedLength; }
    // Downloaded bytes per resource, in order of first start.
    const std::vector<UpdateLengthData>& UpdateLengths() const { return m_UpdateLengthData; }

    // Downloads the remote version list and re-checks the resources, once per run; later calls
    // answer at once. Without version information it logs and does nothing.
    void CheckRemoteResources(std::function<void()> onCheckComplete);
    // Updates the group (null: all resources) with these as the only completion and failure
    // listeners.
    void UpdateResources(std::shared_ptr<framework::ResourceGroup> group, std::function<void()> onSuccessful,
                         std::function<void()> onFail);

protected:
    void OnDestroy() override;

private:
    void AddEvents();
    void RemoveEvents();
    void OnVersionListUpdated(const std::string& downloadPath, const std::string& downloadUri);
    void OnVersionListFailed(const std::string& downloadUri, const std::string& errorMessage);
    void OnResourceUpdateStart(const std::string& name);
    void OnResourceUpdateChanged(const std::string& name, std::int64_t currentLength);
    void OnResourceUpdateSuccess(const std::string& name, std::int32_t compressedLength);
    void OnResourceUpdateFailure(const std::string& name, const std::string& uri, int retryCount, int totalRetryCount,
                                 const std::string& errorMessage);
    void OnResourceUpdateAllComplete();
    void OnUpdateResourcesComplete(const std::shared_ptr<framework::ResourceGroup>& group, bool result);
    UpdateLengthData* Find(const std::string& name);
    void RefreshProgress();

    std::shared_ptr<VersionInfo> versionInfo_;
    bool isResourcesChecked_ = false;
    engine::Event<float, std::string> progressAction;
    std::function<void()> onCheckResourcesComplete;
    engine::Event<> downloadCompleteAction;
    engine::Event<> downloadFailureAction;
    std::shared_ptr<framework::ResourceGroup> resourceGroup;
    std::int64_t m_UpdateTotalCompressedLength = 0;
    std::vector<UpdateLengthData> m_UpdateLengthData;
    std::vector<framework::SubscriptionToken> subscriptions_;
    // Held while this manager lives; the resource module's callbacks keep a weak reference.
    std::shared_ptr<DownloadManager*> self_ = std::make_shared<DownloadManager*>(this);

    static inline engine::Handle<DownloadManager> s_Instance;
};

}  // namespace Ridgefell
