/*
 * Answers questions about one check's resources and groups. A group keeps names and shares the
 * record's resource table, so its sums are worked out anew on each call and follow changes to an
 * entry's Ready flag without any notice to the group.
 */
#include "platform/framework/resource/ResourceRecord.h"

#include <algorithm>

namespace framework {

bool ResourceGroup::HasResource(const std::string& resourceName) const {
    return std::find(resourceNames_.begin(), resourceNames_.end(), resourceName) != resourceNames_.end();
}

template <class Measure>
std::int64_t ResourceGroup::Sum(bool readyOnly, Measure measure) const {
    std::int64_t sum = 0;
    for (const auto& name : resourceNames_) {
        // A name that the table lacks adds nothing. It still counts in TotalCount(), so such a
        // group doesn't become ready.
        const auto found = resources_->find(name);
        if (found != resources_->end() && (!readyOnly || found->second.Ready)) sum += measure(found->second);
    }
    return sum;
}

int ResourceGroup::ReadyCount() const {
    // Adding 1 for each ready resource turns the sum into a count.
    return static_cast<int>(Sum(true, [](const ResourceInfo&) { return std::int64_t{1}; }));
}
std::int64_t ResourceGroup::TotalLength() const {
    return Sum(false, [](const ResourceInfo& info) { return std::int64_t{info.Entry.Length}; });
}
std::int64_t ResourceGroup::TotalCompressedLength() const {
    return Sum(false, [](const ResourceInfo& info) { return std::int64_t{info.Entry.CompressedLength}; });
}
std::int64_t ResourceGroup::ReadyLength() const {
    return Sum(true, [](const ResourceInfo& info) { return std::int64_t{info.Entry.Length}; });
}
std::int64_t ResourceGroup::ReadyCompressedLength() const {
    return Sum(true, [](const ResourceInfo& info) { return std::int64_t{info.Entry.CompressedLength}; });
}

// Measured in uncompressed bytes: 30 ready of 120 gives 0.25. The test for zero also avoids a
// division by zero.
float ResourceGroup::Progress() const {
    const std::int64_t total = TotalLength();
    return total > 0 ? static_cast<float>(ReadyLength()) / static_cast<float>(total) : 1.0f;
}

// The pointer refers into the table and holds only while that entry stays there.
const ResourceInfo* ResourceRecord::FindResource(const std::string& name) const {
    const auto found = Resources->find(name);
    return found == Resources->end() ? nullptr : &found->second;
}

std::shared_ptr<ResourceGroup> ResourceRecord::FindGroup(const std::string& name) const {
    const auto found = Groups.find(name);
    return found == Groups.end() ? nullptr : found->second;
}

LocalVersionList ResourceRecord::ReadWriteVersionList() const {
    LocalVersionList list;
    // The map is ordered by key, so the list comes out in name order.
    for (const auto& entry : ReadWriteList) list.Resources.push_back(entry.second);
    return list;
}

}  // namespace framework
