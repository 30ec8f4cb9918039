#pragma once
// The resource manager: resource packs in a read-only folder (the built-in packs) and a
// read-write folder (what has been downloaded), described by an updatable version list.
//
// The first resource check of a run fills the live data that asset loads use; every later
// check fills a record of its own (the temporary check record), so what the running game loads
// from is not replaced while it runs. Downloads go to a temporary download folder below the
// read-write folder: the version list always, a resource whenever the latest check filled the
// temporary record. Such a resource is copied into the read-write folder at once unless its
// name begins with "Base/"; DownloadTempFileMoveToReadWrite() moves the rest into place once
// nothing is left to download (the version list last).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/framework/resource/ABInfo.h"
#include "platform/framework/resource/AssetLoader.h"
#include "platform/framework/resource/ResourceRecord.h"
#include "platform/framework/resource/ResourceUpdater.h"
#include "platform/framework/resource/WebDownloads.h"

namespace framework {

enum class CheckVersionListResult { Updated, NeedUpdate };

struct CheckResourcesResult {
    bool Succeeded = false;
    std::string ErrorMessage;  // why the check failed
    int UpdateCount = 0;
    std::int64_t UpdateTotalLength = 0;
    std::int64_t UpdateTotalCompressedLength = 0;
};
using CheckResourcesCompleteCallback = std::function<void(const CheckResourcesResult&)>;

struct UpdateVersionListCallbacks {
    // Where the list was written, and the address it came from.
    std::function<void(const std::string& downloadPath, const std::string& downloadUri)> UpdateVersionListSuccessCallback;
    std::function<void(const std::string& downloadUri, const std::string& errorMessage)> UpdateVersionListFailureCallback;
};

class ResourceManager final : private ResourceUpdaterHost, private AssetLoaderHost {
public:
    static constexpr const char* VersionListFileName = "ResourceVersion.dat";
    static constexpr const char* LocalVersionListFileName = "ResourceList.dat";
    static constexpr const char* ResourceFileExtension = ".pack";

    ResourceManager();

    const std::string& ReadOnlyPath() const { return readOnlyPath_; }
    void SetReadOnlyPath(std::string path) { readOnlyPath_ = std::move(path); }
    const std::string& ReadWritePath() const { return readWritePath_; }
    void SetReadWritePath(std::string path) { readWritePath_ = std::move(path); }
    // "DownloadTemp"; the folder is in use while the name is not empty.
    const std::string& DownloadTempFolderName() const { return downloadTempFolderName_; }
    std::string DownloadTempPath() const;
    void SetEditorResourceModeQuery(std::function<bool()> query) { editorResourceMode_ = std::move(query); }

    const std::string& UpdatePrefixUri() const { return updater_.UpdatePrefixUri(); }
    void SetUpdatePrefixUri(std::string uri) { updater_.SetUpdatePrefixUri(std::move(uri)); }
    int UpdateRetryCount() const { return updater_.UpdateRetryCount(); }
    void SetUpdateRetryCount(int count) { updater_.SetUpdateRetryCount(count); }

    // The live data's versions (empty and 0 before a check has filled it).
    const std::string& ApplicableGameVersion() const { return live_.ApplicableGameVersion; }
    std::int32_t InternalResourceVersion() const { return live_.InternalResourceVersion; }

    // Updated when the read-write folder's version list is whole and of that internal version.
    CheckVersionListResult CheckVersionList(std::int32_t latestInternalResourceVersion) const;
    // Downloads <prefix>/ResourceVersion.<hash, 8 hex digits>.dat and checks it before keeping it.
    void UpdateVersionList(std::int32_t versionListLength, std::int32_t versionListHashCode,
                           std::int32_t versionListCompressedLength, std::int32_t versionListCompressedHashCode,
                           UpdateVersionListCallbacks callbacks);
    // A local check reads the read-write folder's version list only; otherwise a list in the
    // temporary download folder is preferred. The completion runs before this returns.
    void CheckResources(CheckResourcesCompleteCallback completion, bool local);

    void UpdateResources(UpdateResourcesCompleteCallback completion);
    // The completion names the group as GetResourceGroup answers it (else the temporary one).
    void UpdateResources(const std::string& resourceGroupName, UpdateResourcesCompleteCallback completion);
    int UpdateCandidateCount() const { return updater_.UpdateCandidateCount(); }
    bool Updating() const { return updater_.Updating(); }

    std::shared_ptr<ResourceGroup> GetResourceGroup(const std::string& resourceGroupName) const;
    std::shared_ptr<ResourceGroup> GetTempResourceGroup(const std::string& resourceGroupName) const;
    bool GroupShouldUpdate(const std::shared_ptr<ResourceGroup>& group) const;
    bool IsResourceReady(const std::string& resourceName) const;
    bool IsAssetReady(const std::string& assetPath) const;

    // Loads of a higher priority run first.
    void LoadAsset(const std::string& assetName, const std::string& assetType, LoadAssetCallbacks callbacks,
                   UserData userData, int priority = 0) {
        loader_.LoadAsset(assetName, assetType, std::move(callbacks), std::move(userData), priority);
    }
    Asset LoadAsset(const std::string& assetName, const std::string& assetType) {
        return loader_.LoadAssetNow(assetName, assetType);
    }
    void UnloadAsset(const Asset& asset) { loader_.UnloadAsset(asset); }
    std::size_t LoadedAssetCount() const { return loader_.LoadedCount(); }

    void DeleteDownlaodTemp();
    void DownloadTempFileMoveToReadWrite();
    std::shared_ptr<ABInfo> GetABInfo() const;
    bool IsNetError() const { return netError_; }
    void SetNetError(bool error) { netError_ = error; }

    void Update();

private:
    // ResourceUpdaterHost
    std::string DownloadPath(const UpdatableVersionList::Resource& resource) const override;
    bool StoreResource(const UpdatableVersionList::Resource& resource, std::string_view bytes,
                       std::string& errorMessage) override;
    // AssetLoaderHost
    const ResourceRecord* LiveRecord() const override { return liveFilled_ ? &live_ : nullptr; }
    std::string ResourceFilePath(const ResourceInfo& resource) const override;
    bool EditorResourceMode() const override { return editorResourceMode_ && editorResourceMode_(); }

    bool TempFolderInUse() const { return !downloadTempFolderName_.empty(); }
    // Downloads are recorded in the record the latest check filled.
    bool DownloadsGoToTempRecord() const { return latestFilledTemp_ && TempFolderInUse(); }
    std::string PathIn(const std::string& folder, const std::string& fileName) const;
    void VersionListReceived(const std::vector<std::uint8_t>& bytes, std::int32_t length, std::int32_t hashCode,
                             std::int32_t compressedLength, std::int32_t compressedHashCode, const std::string& uri,
                             const UpdateVersionListCallbacks& callbacks);

    std::string readOnlyPath_;
    std::string readWritePath_;
    std::string downloadTempFolderName_ = "DownloadTemp";
    std::function<bool()> editorResourceMode_;

    ResourceRecord live_;
    bool liveFilled_ = false;
    std::optional<ResourceRecord> temp_;
    bool latestFilledTemp_ = false;
    bool netError_ = false;

    ResourceUpdater updater_{*this};
    AssetLoader loader_{*this};
    WebDownloads versionListDownloads_;
};

}  // namespace framework
