/*
 * Takes resources from a downloaded version list to loadable files. UpdateVersionList stores a
 * verified list, CheckResources compares it with the local lists and hands the updater its
 * candidates, UpdateResources starts their download, and StoreResource writes a downloaded one and
 * marks it ready. Two records carry the state: live_, filled by the first successful check and
 * used for readiness queries, and temp_, replaced by each later check while live_ stays in use.
 * latestFilledTemp_ tells which of them the newest check filled. Update must be called regularly
 * to move downloads and queued loads on.
 */
#include "platform/framework/resource/ResourceManager.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "platform/engine/Application.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/resource/FileMoves.h"
#include "platform/framework/resource/ResourceChecker.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/VersionList.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;

namespace framework {
namespace {

// The file's bytes, or none when there is no such file (or it can not be read, with a warning).
std::optional<std::string> ReadIfPresent(const std::string& path) {
    return engine::WholeFile::ReadIfPresent(path, engine::FileKind::Resource);
}

// The local list in the file; an empty one when it is missing or damaged.
LocalVersionList ReadLocalList(const std::string& path) {
    const auto bytes = ReadIfPresent(path);
    // With an empty list the check matches nothing in this folder, so the resources are sought in
    // the other list or become update candidates; the check itself does not fail.
    if (!bytes) return {};
    auto list = LocalVersionListSerializer::Deserialize(*bytes);
    if (!list) FrameworkLog::Warning("Local version list '" + path + "' is damaged; its resources count as missing.");
    return list ? std::move(*list) : LocalVersionList{};
}

bool WriteFile(const std::string& path, std::string_view bytes, std::string& errorMessage) {
    std::error_code folderError;
    // The folder error is not reported here: without the folder the write below fails, and its
    // text reaches the caller.
    fs::create_directories(fs::path(path).parent_path(), folderError);
    try {
        engine::AtomicFile::Write(path, bytes);
        return true;
    } catch (const std::system_error& error) {
        errorMessage = error.what();
        return false;
    }
}

// The view borrows the vector's memory, so the vector must outlive it and stay unchanged.
std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

ResourceManager::ResourceManager()
    : readOnlyPath_((fs::path(engine::Application::dataPath()) / "Packs").string()),
      readWritePath_(engine::Application::persistentDataPath()) {}

std::string ResourceManager::PathIn(const std::string& folder, const std::string& fileName) const {
    // The result has forward slashes on every platform. fileName must be relative, since joining
    // an absolute path would discard the folder.
    return (fs::path(folder) / fileName).generic_string();
}

std::string ResourceManager::DownloadTempPath() const { return PathIn(readWritePath_, downloadTempFolderName_); }

CheckVersionListResult ResourceManager::CheckVersionList(std::int32_t latestInternalResourceVersion) const {
    // Only the read-write folder is consulted, so a newer list waiting in the temporary folder
    // does not count as updated.
    const auto bytes = ReadIfPresent(PathIn(readWritePath_, VersionListFileName));
    if (!bytes) return CheckVersionListResult::NeedUpdate;
    const auto list = UpdatableVersionListSerializer::Deserialize(*bytes);
    // Any other version number asks for an update, a lower one as well as a higher one.
    if (!list || list->InternalResourceVersion != latestInternalResourceVersion) return CheckVersionListResult::NeedUpdate;
    return CheckVersionListResult::Updated;
}

void ResourceManager::UpdateVersionList(std::int32_t versionListLength, std::int32_t versionListHashCode,
                                        std::int32_t versionListCompressedLength,
                                        std::int32_t versionListCompressedHashCode, UpdateVersionListCallbacks callbacks) {
    std::string prefix = UpdatePrefixUri();
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The cast to unsigned keeps a minus sign out of the name. With prefix "packs//" and hash code
    // -1 the result is "packs/ResourceVersion.ffffffff.dat"; a hash code of 255 is padded to
    // 000000ff.
    const std::string uri = fmt::format("{}/ResourceVersion.{:08x}.dat", prefix, static_cast<std::uint32_t>(versionListHashCode));
    // Captures by value, because the download may finish after this method has returned and its
    // parameters are gone.
    const auto fail = [uri, callbacks](const std::string& message) {
        FrameworkLog::Error("Update version list from '" + uri + "' failed: " + message + ".");
        if (callbacks.UpdateVersionListFailureCallback) callbacks.UpdateVersionListFailureCallback(uri, message);
    };
    const bool sent = versionListDownloads_.Download(
        uri,
        [=, this](std::vector<std::uint8_t> bytes) {
            VersionListReceived(bytes, versionListLength, versionListHashCode, versionListCompressedLength,
                                versionListCompressedHashCode, uri, callbacks);
        },
        fail, HttpReplyTarget{"", ExpectedBytes(versionListCompressedLength)});
    // Nothing was sent, so the failure is reported at once: the failure callback can run before
    // UpdateVersionList returns.
    if (!sent) fail("the web-request or the event component is missing");
}

void ResourceManager::VersionListReceived(const std::vector<std::uint8_t>& bytes, std::int32_t length,
                                          std::int32_t hashCode, std::int32_t compressedLength,
                                          std::int32_t compressedHashCode, const std::string& uri,
                                          const UpdateVersionListCallbacks& callbacks) {
    const auto fail = [&](const std::string& message) {
        FrameworkLog::Error("Update version list from '" + uri + "' failed: " + message + ".");
        if (callbacks.UpdateVersionListFailureCallback) callbacks.UpdateVersionListFailureCallback(uri, message);
    };
    const std::string_view compressed = AsText(bytes);
    // The compressed bytes are checked before they are unpacked, then the unpacked ones, then
    // whether they parse. Writing comes last, so a bad download never replaces the stored list.
    if (compressed.size() != static_cast<std::size_t>(compressedLength) ||
        ResourceCodec::HashCode(compressed) != compressedHashCode)
        return fail("the compressed length or hash code does not match");
    const auto list = ResourceCodec::Decompress(compressed, static_cast<std::size_t>(length));
    if (!list || ResourceCodec::HashCode(*list) != hashCode) return fail("the length or hash code does not match");
    if (!UpdatableVersionListSerializer::Deserialize(*list)) return fail("the version list can not be parsed");
    // While the temporary folder is in use the new list goes there, and the list in the read-write
    // folder goes on describing the files beside it. CheckResources finds the new one when local
    // is false.
    const std::string path = PathIn(TempFolderInUse() ? DownloadTempPath() : readWritePath_, VersionListFileName);
    std::string writeError;
    if (!WriteFile(path, *list, writeError)) return fail(writeError);
    if (callbacks.UpdateVersionListSuccessCallback) callbacks.UpdateVersionListSuccessCallback(path, uri);
}

void ResourceManager::CheckResources(CheckResourcesCompleteCallback completion, bool local) {
    // The completion runs inside CheckResources, on success and on failure, so the caller has the
    // result before the call returns. Captures by reference are enough for that.
    const auto finish = [&](CheckResourcesResult result) {
        if (!result.Succeeded) FrameworkLog::Error("Check resources failed: " + result.ErrorMessage);
        if (completion) completion(result);
    };
    // A check replaces the candidates and perhaps temp_, both of which a running update still
    // works with.
    if (updater_.Updating()) return finish({false, "a resource update is running", 0, 0, 0});

    const std::string tempListPath = PathIn(DownloadTempPath(), VersionListFileName);
    // With local set, the temporary folder is ignored. Without a version list there, the check
    // falls back to the read-write folder.
    const bool fromTemp = !local && TempFolderInUse() && fs::is_regular_file(tempListPath);
    const std::string listPath = fromTemp ? tempListPath : PathIn(readWritePath_, VersionListFileName);
    const auto bytes = ReadIfPresent(listPath);
    if (!bytes) return finish({false, "there is no version list at '" + listPath + "'", 0, 0, 0});
    const auto versionList = UpdatableVersionListSerializer::Deserialize(*bytes);
    if (!versionList) return finish({false, "the version list at '" + listPath + "' can not be parsed", 0, 0, 0});

    std::string readWriteListPath = PathIn(readWritePath_, LocalVersionListFileName);
    // StoreResource saves the temporary folder's list as the entries accepted by the check plus
    // each finished download. It thus covers the read-write folder too and is read instead of that
    // folder's list, not in addition to it.
    if (fromTemp && fs::is_regular_file(PathIn(DownloadTempPath(), LocalVersionListFileName)))
        readWriteListPath = PathIn(DownloadTempPath(), LocalVersionListFileName);
    auto outcome = ResourceChecker::Check(*versionList, ReadLocalList(PathIn(readOnlyPath_, LocalVersionListFileName)),
                                          ReadLocalList(readWriteListPath));

    CheckResourcesResult result{true, {}, static_cast<int>(outcome.UpdateCandidates.size()), 0, 0};
    // Both totals cover the same candidates: lengths 1000 and 500 with compressed lengths 400 and
    // 300 give 1500 and 700.
    for (const auto& candidate : outcome.UpdateCandidates) {
        result.UpdateTotalLength += candidate.Length;
        result.UpdateTotalCompressedLength += candidate.CompressedLength;
    }
    updater_.SetCandidates(std::move(outcome.UpdateCandidates));
    // Failed checks have returned by now and left both records and the candidates alone. The first
    // success fills live_; a later one goes to temp_, so the record that loads rely on does not
    // change under them.
    if (!liveFilled_) {
        live_ = std::move(outcome.Record);
        liveFilled_ = true;
        latestFilledTemp_ = false;
        loader_.ClosePacks();
    } else {
        temp_ = std::move(outcome.Record);
        latestFilledTemp_ = true;
    }
    // Called after the candidates and the record are in place, so the completion may start
    // UpdateResources itself.
    finish(result);
}

void ResourceManager::UpdateResources(UpdateResourcesCompleteCallback completion) {
    updater_.UpdateResources(nullptr, nullptr, std::move(completion));
}

void ResourceManager::UpdateResources(const std::string& resourceGroupName, UpdateResourcesCompleteCallback completion) {
    // The newest check decides which resources belong to the group, as its version list may have
    // added some that live_ does not know.
    const auto latest = latestFilledTemp_ && temp_ ? temp_->FindGroup(resourceGroupName) : live_.FindGroup(resourceGroupName);
    if (!latest) {
        FrameworkLog::Error("Can not update resource group '" + resourceGroupName + "': there is no such group.");
        if (completion) completion(nullptr, false);
        return;
    }
    // The completion is given the live group, the same object that GetResourceGroup returns; a
    // group that only the newest check knows is reported as itself.
    auto reported = GetResourceGroup(resourceGroupName);
    updater_.UpdateResources(latest.get(), reported ? reported : latest, std::move(completion));
}

std::shared_ptr<ResourceGroup> ResourceManager::GetResourceGroup(const std::string& resourceGroupName) const {
    return live_.FindGroup(resourceGroupName);
}

std::shared_ptr<ResourceGroup> ResourceManager::GetTempResourceGroup(const std::string& resourceGroupName) const {
    return temp_ ? temp_->FindGroup(resourceGroupName) : nullptr;
}

bool ResourceManager::GroupShouldUpdate(const std::shared_ptr<ResourceGroup>& group) const {
    if (!group) return false;
    if (updater_.HasCandidateIn(*group)) return true;
    // The group as the latest check knows it may hold resources that the live one lacks.
    const auto latest = latestFilledTemp_ && temp_ ? temp_->FindGroup(group->Name()) : nullptr;
    return latest && updater_.HasCandidateIn(*latest);
}

bool ResourceManager::IsResourceReady(const std::string& resourceName) const {
    if (resourceName.empty()) return false;
    // Only live_ is asked: a resource stored into temp_ is marked ready there and does not change
    // this answer.
    const ResourceInfo* resource = live_.FindResource(resourceName);
    return resource && resource->Ready;
}

bool ResourceManager::IsAssetReady(const std::string& assetPath) const {
    if (assetPath.empty()) return false;
    const auto asset = live_.Assets.find(assetPath);
    if (asset == live_.Assets.end()) return false;
    // An asset is as ready as the resource that contains it; its dependencies are not examined
    // here.
    return IsResourceReady(asset->second.ResourceName);
}

std::string ResourceManager::DownloadPath(const UpdatableVersionList::Resource& resource) const {
    const std::string fileName = resource.Name + ResourceFileExtension;
    return PathIn(DownloadsGoToTempRecord() ? DownloadTempPath() : readWritePath_, fileName);
}

bool ResourceManager::StoreResource(const UpdatableVersionList::Resource& resource, std::string_view bytes,
                                    std::string& errorMessage) {
    // DownloadPath makes the same choice, so the file, the record and the saved list belong
    // together. temp_ must be filled whenever this is true, since it is dereferenced next.
    const bool toTemp = DownloadsGoToTempRecord();
    ResourceRecord& record = toTemp ? *temp_ : live_;
    const std::string folder = toTemp ? DownloadTempPath() : readWritePath_;
    const std::string path = DownloadPath(resource);
    // An open pack still reflects the old file. Closing it before the write makes the next load
    // open the new one.
    loader_.ClosePack(resource.Name);
    // The file comes before the record and the list, so neither names a resource whose file could
    // not be written.
    if (!WriteFile(path, bytes, errorMessage)) return false;

    // Changes the existing entry in the shared table; a name the record does not know gets no
    // entry here.
    if (auto found = record.Resources->find(resource.Name); found != record.Resources->end()) {
        found->second.Ready = true;
        found->second.Location = ResourceLocation::ReadWrite;
    }
    record.ReadWriteList[resource.Name] = {resource.Name, resource.LoadType, resource.Length, resource.HashCode};
    // The whole list is saved after each resource, so when an update is interrupted, the next
    // check finds the finished ones and does not ask for them again.
    if (!WriteFile(PathIn(folder, LocalVersionListFileName),
                   LocalVersionListSerializer::Serialize(record.ReadWriteVersionList()), errorMessage))
        return false;

    // A resource from the temporary folder is also copied to the read-write folder, where loads
    // look first, and its original stays. "UI/Main" is copied at once, while "Base/Main" waits for
    // DownloadTempFileMoveToReadWrite.
    if (toTemp && !resource.Name.starts_with("Base/")) {
        if (!FileMoves::CopyOver(path, PathIn(readWritePath_, resource.Name + ResourceFileExtension))) {
            errorMessage = "can not copy it into the read-write folder";
            return false;
        }
        FrameworkLog::Error(fmt::format("{}复制成功", resource.Name));
    }
    return true;
}

std::string ResourceManager::ResourceFilePath(const ResourceInfo& resource) const {
    const std::string fileName = resource.Entry.Name + ResourceFileExtension;
    if (resource.Location == ResourceLocation::ReadOnly) return PathIn(readOnlyPath_, fileName);
    const std::string path = PathIn(readWritePath_, fileName);
    // A "Base/" resource downloaded in an earlier run may still wait in the temporary folder.
    const std::string waiting = PathIn(DownloadTempPath(), fileName);
    // The read-write folder wins when both have the file. When neither has it, the read-write path
    // is returned, so a caller gets a path but no promise that the file exists.
    return !fs::exists(path) && TempFolderInUse() && fs::exists(waiting) ? waiting : path;
}

void ResourceManager::DeleteDownlaodTemp() {
    const std::string path = DownloadTempPath();
    if (!TempFolderInUse() || !fs::exists(path)) return;
    std::error_code error;
    // The lists in the folder go as well, so the next check has no temporary version list and uses
    // the one in the read-write folder.
    fs::remove_all(path, error);
    if (error) {
        FrameworkLog::Warning("Can not delete '" + path + "': " + error.message());
        return;
    }
    FrameworkLog::Error("删除：" + path);
}

void ResourceManager::DownloadTempFileMoveToReadWrite() {
    // With candidates left, the move would put the new version list over an incomplete set of
    // files.
    if (updater_.UpdateCandidateCount() > 0) return;
    const std::string path = DownloadTempPath();
    if (!TempFolderInUse() || !fs::is_directory(path)) return;
    // The move replaces pack files in the read-write folder, so no pack may stay open on the old
    // ones.
    loader_.ClosePacks();
    // The lists go last: until the version list is in place the old one describes the folder.
    FileMoves::MoveFolderContent(path, readWritePath_, {LocalVersionListFileName, VersionListFileName});
}

std::shared_ptr<ABInfo> ResourceManager::GetABInfo() const {
    if (readWritePath_.empty()) return nullptr;
    std::string path = PathIn(readWritePath_, VersionListFileName);
    std::replace(path.begin(), path.end(), '\\', '/');
    // Read from disk at each call, independent of the records, so it works before any check and
    // shows a new list only once that has reached the read-write folder. A missing list gives null
    // without an error, a damaged one is logged.
    const auto bytes = ReadIfPresent(path);
    if (!bytes) return nullptr;
    const auto list = UpdatableVersionListSerializer::Deserialize(*bytes);
    if (!list) {
        FrameworkLog::Error("Can not read the A/B information of '" + path + "'.");
        return nullptr;
    }
    auto info = std::make_shared<ABInfo>();
    info->InternalResourceVersion = list->InternalResourceVersion;
    info->ABName = list->ABName;
    return info;
}

void ResourceManager::Update() {
    // The updater goes first, so a resource it stores into live_ is already ready for the loads
    // run in the same call.
    updater_.Update();
    loader_.Update();
}

}  // namespace framework
