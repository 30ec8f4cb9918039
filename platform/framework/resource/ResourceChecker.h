#pragma once
// The resource check: the resources of an updatable version list against what the read-only
// and the read-write folder hold. A resource is ready where a local list has it with the same
// load type, length and hash (the read-only folder first); every other resource is an update
// candidate.

#include <vector>

#include "platform/framework/resource/ResourceRecord.h"
#include "platform/framework/resource/VersionList.h"

namespace framework {

struct ResourceCheckOutcome {
    ResourceRecord Record;
    // The resources to download, in version-list order.
    std::vector<UpdatableVersionList::Resource> UpdateCandidates;
};

class ResourceChecker {
public:
    ResourceChecker() = delete;
    static ResourceCheckOutcome Check(const UpdatableVersionList& versionList, const LocalVersionList& readOnlyList,
                                      const LocalVersionList& readWriteList);
};

}  // namespace framework
