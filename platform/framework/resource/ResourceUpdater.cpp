/*
 * Turns update candidates into stored resources. UpdateResources queues tasks and starts nothing;
 * Update moves them from waiting_ into Start up to the limit, and a download comes back through
 * Received or Failed. A started task leaves running_ once, either when Received has stored it or
 * when it passes through Failed, which may put it back into waiting_. Finish runs when nothing is
 * running or waiting, so that count decides when an update ends. candidates_ outlives an update: a
 * stored resource leaves it, while one that failed stays for a later call.
 */
#include "platform/framework/resource/ResourceUpdater.h"

#include <algorithm>
#include <filesystem>
#include <fmt/format.h>
#include <system_error>

#include "platform/framework/FrameworkLog.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceUpdateEvents.h"
#include "platform/io/WholeFile.h"

namespace framework {
namespace {

constexpr int kConcurrentDownloads = 4;

// Without an event component the event is dropped and the update goes on, so the completion does
// not depend on events.
template <class T>
void Raise(std::shared_ptr<T> args) {
    if (const auto events = GetFrameworkComponent<EventComponent>()) events->Fire(std::move(args));
}

}  // namespace

bool ResourceUpdater::SetCandidates(std::vector<UpdatableVersionList::Resource> candidates) {
    // Received erases stored names from candidates_ while an update runs, so a new list must wait
    // until Finish has cleared updating_.
    if (updating_) return false;
    candidates_ = std::move(candidates);
    return true;
}

bool ResourceUpdater::HasCandidateIn(const ResourceGroup& group) const {
    return std::any_of(candidates_.begin(), candidates_.end(),
                       [&](const UpdatableVersionList::Resource& resource) { return group.HasResource(resource.Name); });
}

std::string ResourceUpdater::DownloadUri(const UpdatableVersionList::Resource& resource) const {
    std::string prefix = updatePrefixUri_;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    // The cast makes a negative hash print as its 32-bit pattern: -1 gives "ffffffff", where the
    // signed value would print a minus sign. With prefix "a/b//", name "ui" and hash 255 the
    // result is "a/b/ui.000000ff.pack".
    return fmt::format("{}/{}.{:08x}.pack", prefix, resource.Name, static_cast<std::uint32_t>(resource.HashCode));
}

void ResourceUpdater::UpdateResources(const ResourceGroup* filter, std::shared_ptr<ResourceGroup> reported,
                                      UpdateResourcesCompleteCallback completion) {
    // A refused call drops its completion without calling it, and leaves the running update's
    // state as it was.
    if (updating_) {
        FrameworkLog::Error("There is already a resource update running.");
        return;
    }
    updating_ = true;
    failed_ = false;
    reported_ = std::move(reported);
    completion_ = std::move(completion);
    // Tasks hold copies, so erasing from candidates_ later does not disturb them, and the filter
    // is needed only during this call. When nothing matches, the next Update() finishes at once
    // with a true result.
    for (const auto& candidate : candidates_)
        if (!filter || filter->HasResource(candidate.Name)) waiting_.push_back({candidate, 0});
}

void ResourceUpdater::Update() {
    if (!updating_) return;
    while (running_ < kConcurrentDownloads && !waiting_.empty()) {
        Task task = std::move(waiting_.front());
        waiting_.pop_front();
        Start(std::move(task));
    }
    // A task waiting for its retry keeps waiting_ non-empty, so the update can't end between two
    // attempts. Start may also fail at once, in which case the last task can start and finish the
    // update in the same call.
    if (running_ == 0 && waiting_.empty()) Finish();
}

void ResourceUpdater::Start(Task task) {
    const std::string uri = DownloadUri(task.resource);
    auto start = std::make_shared<ResourceUpdateStartEventArgs>();
    start->Name = task.resource.Name;
    start->DownloadPath = host_.DownloadPath(task.resource);
    start->DownloadUri = uri;
    start->CompressedLength = task.resource.CompressedLength;
    start->RetryCount = task.retryCount;
    Raise(std::move(start));

    // Counted before the request is sent, because Failed takes one off again, also when it is
    // called from the end of this method.
    ++running_;
    const std::string compressedPath = CompressedPath(task.resource);
    std::error_code folderError;  // a folder that cannot be made fails the download itself
    std::filesystem::create_directories(std::filesystem::path(compressedPath).parent_path(), folderError);
    // The callbacks run after this method has returned, so they capture the task by value. The
    // success callback ignores its bytes: the body went to compressedPath, where Received reads
    // it.
    const bool sent = downloads_.Download(
        uri, [this, task](std::vector<std::uint8_t>) { Received(task); },
        [this, task](const std::string& message) { Failed(task, message); },
        HttpReplyTarget{compressedPath, ExpectedBytes(task.resource.CompressedLength)});
    if (!sent) {
        // Without the components no later attempt can do better.
        task.retryCount = updateRetryCount_;
        Failed(std::move(task), "the web-request or the event component is missing");
    }
}

std::string ResourceUpdater::CompressedPath(const UpdatableVersionList::Resource& resource) const {
    return host_.DownloadPath(resource) + ".compressed";
}

void ResourceUpdater::Received(const Task& task) {
    const auto& resource = task.resource;
    const std::string compressedPath = CompressedPath(resource);
    // A missing file becomes empty bytes, which the length and hash checks below then judge like
    // any other content.
    const std::string bytes =
        engine::WholeFile::ReadIfPresent(compressedPath, engine::FileKind::Resource).value_or(std::string());
    std::error_code removeError;
    // Removed before the checks, so that none of the early returns below has to clean up. The
    // content is already in memory.
    std::filesystem::remove(compressedPath, removeError);
    auto changed = std::make_shared<ResourceUpdateChangedEventArgs>();
    changed->Name = resource.Name;
    changed->DownloadPath = host_.DownloadPath(resource);
    changed->DownloadUri = DownloadUri(resource);
    changed->CurrentLength = static_cast<std::int64_t>(bytes.size());
    changed->CompressedLength = resource.CompressedLength;
    Raise(std::move(changed));

    const std::string_view compressed = bytes;
    if (compressed.size() != static_cast<std::size_t>(resource.CompressedLength))
        return Failed(task, fmt::format("compressed length is {}, should be {}", compressed.size(), resource.CompressedLength));
    // Checked on the packed bytes first, so that damaged data is not unpacked; the second hash,
    // further down, covers the unpacked result.
    if (ResourceCodec::HashCode(compressed) != resource.CompressedHashCode)
        return Failed(task, "compressed hash code does not match");
    const auto unpacked = ResourceCodec::Decompress(compressed, static_cast<std::size_t>(resource.Length));
    if (!unpacked) return Failed(task, fmt::format("can not unpack {} bytes", resource.Length));
    if (ResourceCodec::HashCode(*unpacked) != resource.HashCode) return Failed(task, "hash code does not match");
    std::string storeError;
    // A failure to store counts as a failed attempt, so the retry downloads the file again.
    if (!host_.StoreResource(resource, *unpacked, storeError)) return Failed(task, storeError);

    // Done only after the host has stored the bytes. `resource` belongs to the task and not to
    // candidates_, so it stays valid here, and duplicates of the name go together.
    std::erase_if(candidates_, [&](const UpdatableVersionList::Resource& candidate) { return candidate.Name == resource.Name; });
    --running_;
    auto success = std::make_shared<ResourceUpdateSuccessEventArgs>();
    success->Name = resource.Name;
    success->DownloadPath = host_.DownloadPath(resource);
    success->DownloadUri = DownloadUri(resource);
    success->Length = resource.Length;
    success->CompressedLength = resource.CompressedLength;
    Raise(std::move(success));
}

// Ends one attempt, whether it failed in the download, a check or the storing. The failure event
// is raised for each attempt; the warning and failed_ come only with the last.
void ResourceUpdater::Failed(Task task, const std::string& errorMessage) {
    --running_;
    auto failure = std::make_shared<ResourceUpdateFailureEventArgs>();
    failure->Name = task.resource.Name;
    failure->DownloadUri = DownloadUri(task.resource);
    failure->RetryCount = task.retryCount;
    failure->TotalRetryCount = updateRetryCount_;
    failure->ErrorMessage = errorMessage;
    Raise(std::move(failure));
    // With a retry count of 3, attempts numbered 0, 1 and 2 are queued again and number 3 gives
    // up, so a resource gets four attempts in all.
    if (task.retryCount < updateRetryCount_) {
        ++task.retryCount;
        // Goes to the front, so the retry starts before resources that have not been tried yet,
        // once Update() finds a free place.
        waiting_.push_front(std::move(task));
        return;
    }
    FrameworkLog::Warning("Update resource '" + task.resource.Name + "' failed: " + errorMessage + ".");
    failed_ = true;
}

void ResourceUpdater::Finish() {
    // The state is reset and the callback moved out before anything is called, so the completion
    // may itself call UpdateResources: its new callback and group are then not overwritten here.
    updating_ = false;
    auto completion = std::move(completion_);
    auto reported = std::move(reported_);
    completion_ = nullptr;
    // Depends on the candidates left, not on this update's result: a filtered update that succeeds
    // raises no such event while candidates outside its filter remain.
    if (candidates_.empty()) Raise(std::make_shared<ResourceUpdateAllCompleteEventArgs>());
    if (completion) completion(std::move(reported), !failed_);
}

}  // namespace framework
