#pragma once
// What one resource check found: the resources of the checked version list with their state,
// the assets they hold, the resource groups, and the read-write list (the resources that the
// read-write folder holds in the checked version).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/framework/resource/VersionList.h"

namespace framework {

enum class ResourceLocation { None, ReadOnly, ReadWrite };

struct ResourceInfo {
    UpdatableVersionList::Resource Entry;  // its asset indexes are not kept
    ResourceLocation Location = ResourceLocation::None;
    bool Ready = false;
};

struct AssetInfo {
    std::string Name;
    std::string ResourceName;
    std::vector<std::string> DependencyAssetNames;
};

using ResourceTable = std::unordered_map<std::string, ResourceInfo>;

// A named set of resources; its lengths and ready state follow the record it belongs to.
class ResourceGroup {
public:
    ResourceGroup(std::string name, std::vector<std::string> resourceNames, std::shared_ptr<const ResourceTable> resources)
        : name_(std::move(name)), resourceNames_(std::move(resourceNames)), resources_(std::move(resources)) {}

    const std::string& Name() const { return name_; }
    const std::vector<std::string>& ResourceNames() const { return resourceNames_; }
    bool HasResource(const std::string& resourceName) const;

    int TotalCount() const { return static_cast<int>(resourceNames_.size()); }
    int ReadyCount() const;
    std::int64_t TotalLength() const;
    std::int64_t TotalCompressedLength() const;
    std::int64_t ReadyLength() const;
    std::int64_t ReadyCompressedLength() const;
    // Every resource of the group is ready (an empty group is).
    bool Ready() const { return ReadyCount() == TotalCount(); }
    // Ready length over total length; 1 for a group without bytes.
    float Progress() const;

private:
    template <class Measure>
    std::int64_t Sum(bool readyOnly, Measure measure) const;

    std::string name_;
    std::vector<std::string> resourceNames_;
    std::shared_ptr<const ResourceTable> resources_;
};

struct ResourceRecord {
    std::string ApplicableGameVersion;
    std::int32_t InternalResourceVersion = 0;
    std::shared_ptr<ResourceTable> Resources = std::make_shared<ResourceTable>();
    std::unordered_map<std::string, AssetInfo> Assets;
    std::map<std::string, std::shared_ptr<ResourceGroup>> Groups;
    // By resource name, so a new download replaces its older entry.
    std::map<std::string, LocalVersionList::Resource> ReadWriteList;

    const ResourceInfo* FindResource(const std::string& name) const;
    std::shared_ptr<ResourceGroup> FindGroup(const std::string& name) const;
    LocalVersionList ReadWriteVersionList() const;
};

}  // namespace framework
