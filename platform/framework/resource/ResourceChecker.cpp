/*
 * Builds a fresh ResourceRecord from a version list and two local lists without touching the disk.
 * One pass over the resources settles where each lies, collects those found nowhere as candidates,
 * and turns asset indexes into names; a second pass builds the groups. The indexes are used
 * unchecked, so the version list must already be known to be consistent.
 */
#include "platform/framework/resource/ResourceChecker.h"

#include <algorithm>

namespace framework {
namespace {

// The name alone is not enough: a local copy with the same name but another hash is a different
// build and has to be downloaded again.
bool Holds(const LocalVersionList& list, const UpdatableVersionList::Resource& resource) {
    return std::any_of(list.Resources.begin(), list.Resources.end(), [&](const LocalVersionList::Resource& local) {
        return local.Name == resource.Name && local.LoadType == resource.LoadType && local.Length == resource.Length &&
               local.HashCode == resource.HashCode;
    });
}

}  // namespace

ResourceCheckOutcome ResourceChecker::Check(const UpdatableVersionList& versionList,
                                            const LocalVersionList& readOnlyList,
                                            const LocalVersionList& readWriteList) {
    ResourceCheckOutcome outcome;
    ResourceRecord& record = outcome.Record;
    record.ApplicableGameVersion = versionList.ApplicableGameVersion;
    record.InternalResourceVersion = versionList.InternalResourceVersion;

    for (const auto& resource : versionList.Resources) {
        ResourceInfo info;
        info.Entry = resource;
        // The indexes point into the Assets table of this version list; the record links assets to
        // resources by name instead.
        info.Entry.AssetIndexes.clear();
        if (Holds(readOnlyList, resource)) {
            info.Location = ResourceLocation::ReadOnly;
            info.Ready = true;
        } else if (Holds(readWriteList, resource)) {
            info.Location = ResourceLocation::ReadWrite;
            info.Ready = true;
            // Only matching entries are carried over, so outdated ones vanish from the list when
            // it is next saved. A resource that the read-only folder also holds is not entered.
            record.ReadWriteList[resource.Name] = {resource.Name, resource.LoadType, resource.Length, resource.HashCode};
        } else {
            outcome.UpdateCandidates.push_back(resource);
        }
        // Candidates are recorded too, so that they can be found by name and marked ready once
        // stored.
        record.Resources->insert_or_assign(resource.Name, std::move(info));

        for (const std::int32_t assetIndex : resource.AssetIndexes) {
            const auto& asset = versionList.Assets[static_cast<std::size_t>(assetIndex)];
            AssetInfo assetInfo{asset.Name, resource.Name, {}};
            for (const std::int32_t dependency : asset.DependencyAssetIndexes)
                assetInfo.DependencyAssetNames.push_back(versionList.Assets[static_cast<std::size_t>(dependency)].Name);
            record.Assets.insert_or_assign(asset.Name, std::move(assetInfo));
        }
    }
    for (const auto& group : versionList.ResourceGroups) {
        std::vector<std::string> names;
        for (const std::int32_t index : group.ResourceIndexes)
            names.push_back(versionList.Resources[static_cast<std::size_t>(index)].Name);
        // The group gets the record's own Resources pointer rather than a copy of the table, so it
        // refers to the entries that later change.
        record.Groups[group.Name] = std::make_shared<ResourceGroup>(group.Name, std::move(names), record.Resources);
    }
    return outcome;
}

}  // namespace framework
