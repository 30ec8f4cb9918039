#pragma once
// The framework's resource component: the scene's face of the resource manager
// (ResourceManager.h), which it moves on once per frame. Editor fields: "m_UpdatePrefixUri"
// and "m_UpdateRetryCount". The read-only folder is "Packs" in the application's data folder,
// the read-write folder its persistent-data folder. In the base component's editor resource
// mode assets are loaded from their asset files instead of from packs.

#include <memory>
#include <string>

#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/resource/ResourceManager.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace framework {

class ResourceComponent : public FrameworkComponent, public EditorFields {
public:
    ResourceComponent();
    void ReadEditorFields(const SceneFields& fields) override;

    ResourceManager& Manager() { return *manager_; }
    const ResourceManager& Manager() const { return *manager_; }

    const std::string& ReadOnlyPath() const { return manager_->ReadOnlyPath(); }
    const std::string& ReadWritePath() const { return manager_->ReadWritePath(); }
    const std::string& UpdatePrefixUri() const { return manager_->UpdatePrefixUri(); }
    void SetUpdatePrefixUri(std::string uri) { manager_->SetUpdatePrefixUri(std::move(uri)); }
    int UpdateRetryCount() const { return manager_->UpdateRetryCount(); }
    void SetUpdateRetryCount(int count) { manager_->SetUpdateRetryCount(count); }
    const std::string& ApplicableGameVersion() const { return manager_->ApplicableGameVersion(); }
    std::int32_t InternalResourceVersion() const { return manager_->InternalResourceVersion(); }

    CheckVersionListResult CheckVersionList(std::int32_t latestInternalResourceVersion) const {
        return manager_->CheckVersionList(latestInternalResourceVersion);
    }
    void UpdateVersionList(std::int32_t versionListLength, std::int32_t versionListHashCode,
                           std::int32_t versionListCompressedLength, std::int32_t versionListCompressedHashCode,
                           UpdateVersionListCallbacks callbacks) {
        manager_->UpdateVersionList(versionListLength, versionListHashCode, versionListCompressedLength,
                                    versionListCompressedHashCode, std::move(callbacks));
    }
    void CheckResources(CheckResourcesCompleteCallback callback, bool local) {
        manager_->CheckResources(std::move(callback), local);
    }
    void UpdateResources(UpdateResourcesCompleteCallback callback) { manager_->UpdateResources(std::move(callback)); }
    void UpdateResources(const std::string& resourceGroupName, UpdateResourcesCompleteCallback callback) {
        manager_->UpdateResources(resourceGroupName, std::move(callback));
    }
    int UpdateCandidateCount() const { return manager_->UpdateCandidateCount(); }
    std::shared_ptr<ResourceGroup> GetResourceGroup(const std::string& name) const { return manager_->GetResourceGroup(name); }
    std::shared_ptr<ResourceGroup> GetTempResourceGroup(const std::string& name) const {
        return manager_->GetTempResourceGroup(name);
    }
    bool GroupShouldUpdate(const std::shared_ptr<ResourceGroup>& group) const { return manager_->GroupShouldUpdate(group); }
    bool IsResourceReady(const std::string& resourceName) const { return manager_->IsResourceReady(resourceName); }
    bool IsAssetReady(const std::string& assetPath) const { return manager_->IsAssetReady(assetPath); }

    // Loads of a higher priority run first; equal priorities in request order.
    void LoadAsset(const std::string& assetName, const std::string& assetType, LoadAssetCallbacks callbacks,
                   UserData userData = {}, int priority = 0) {
        manager_->LoadAsset(assetName, assetType, std::move(callbacks), std::move(userData), priority);
    }
    // Synchronous: only names under "Assets/"; null, logged, for any other or a failed load.
    Asset LoadAsset(const std::string& assetName, const std::string& assetType) {
        return manager_->LoadAsset(assetName, assetType);
    }
    void UnloadAsset(const Asset& asset) { manager_->UnloadAsset(asset); }

    void DeleteDownlaodTemp() { manager_->DeleteDownlaodTemp(); }
    void DownloadTempFileMoveToReadWrite() { manager_->DownloadTempFileMoveToReadWrite(); }
    std::shared_ptr<ABInfo> GetABInfo() const { return manager_->GetABInfo(); }
    bool IsNetError() const { return manager_->IsNetError(); }
    void SetNetError(bool error) { manager_->SetNetError(error); }

protected:
    void Update() override { manager_->Update(); }

private:
    std::unique_ptr<ResourceManager> manager_;
};

}  // namespace framework
