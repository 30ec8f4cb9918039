#pragma once
// The updater: downloads update candidates from the update address, a few at a time, each to a
// file beside its resource's (".compressed", removed once read) and no longer than it should be,
// checks each download's compressed length and hash, unpacks it and checks its length and hash,
// and hands it to its host to put in place. A failed attempt is tried again until the total retry
// count is used up. It raises the five update events (ResourceUpdateEvents.h); an update's
// completion and every download start in Update(), once per frame.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/resource/ResourceRecord.h"
#include "platform/framework/resource/VersionList.h"
#include "platform/framework/resource/WebDownloads.h"

namespace framework {

using UpdateResourcesCompleteCallback = std::function<void(std::shared_ptr<ResourceGroup> group, bool result)>;

class ResourceUpdaterHost {
public:
    // Where the resource's file is written.
    virtual std::string DownloadPath(const UpdatableVersionList::Resource& resource) const = 0;
    // Puts the verified bytes in place; false with a message when that fails.
    virtual bool StoreResource(const UpdatableVersionList::Resource& resource, std::string_view bytes,
                               std::string& errorMessage) = 0;

protected:
    ~ResourceUpdaterHost() = default;
};

class ResourceUpdater {
public:
    explicit ResourceUpdater(ResourceUpdaterHost& host) : host_(host) {}

    void SetUpdatePrefixUri(std::string uri) { updatePrefixUri_ = std::move(uri); }
    const std::string& UpdatePrefixUri() const { return updatePrefixUri_; }
    int UpdateRetryCount() const { return updateRetryCount_; }
    void SetUpdateRetryCount(int count) { updateRetryCount_ = count < 0 ? 0 : count; }

    // Replaces the candidates with those of a new check. Refused (false) while updating.
    bool SetCandidates(std::vector<UpdatableVersionList::Resource> candidates);
    int UpdateCandidateCount() const { return static_cast<int>(candidates_.size()); }
    bool HasCandidateIn(const ResourceGroup& group) const;
    bool Updating() const { return updating_; }

    // Downloads the candidates that `filter` holds (all when null); `reported` is the group the
    // completion names (null for all). Refused, with an error log, while an update runs.
    void UpdateResources(const ResourceGroup* filter, std::shared_ptr<ResourceGroup> reported,
                         UpdateResourcesCompleteCallback completion);

    void Update();

    // The address of a resource's file: <prefix>/<name>.<hash, 8 hex digits>.pack.
    std::string DownloadUri(const UpdatableVersionList::Resource& resource) const;

private:
    struct Task {
        UpdatableVersionList::Resource resource;
        int retryCount = 0;
    };
    void Start(Task task);
    void Received(const Task& task);
    std::string CompressedPath(const UpdatableVersionList::Resource& resource) const;
    void Failed(Task task, const std::string& errorMessage);
    void Finish();

    ResourceUpdaterHost& host_;
    WebDownloads downloads_;
    std::string updatePrefixUri_;
    int updateRetryCount_ = 3;
    std::vector<UpdatableVersionList::Resource> candidates_;

    bool updating_ = false;
    bool failed_ = false;
    std::deque<Task> waiting_;
    int running_ = 0;
    std::shared_ptr<ResourceGroup> reported_;
    UpdateResourcesCompleteCallback completion_;
};

}  // namespace framework
