#pragma once
// The resource module's version lists and their serialisers.
//
// The updatable version list ("ResourceVersion.dat", downloaded from the update address) names
// every asset and resource of one internal resource version: applicable game version, internal
// resource version, the A/B name the list was built for, then the asset, resource, file-system
// and resource-group tables. Tables refer to each other by index.
//
// A local version list ("ResourceList.dat") records the resources that one folder holds (the
// read-only folder's built-in packs, or what the read-write folder has received).
//
// Both files begin with a four-byte mark and a format byte; the rest is BinaryFormat.h.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

enum class ResourceLoadType : std::uint8_t {
    LoadFromFile = 0,    // a pack of assets (ResourcePack.h)
    LoadFromBinary = 1,  // the raw bytes of one binary asset, never loaded as an asset
};

struct UpdatableVersionList {
    struct Asset {
        std::string Name;
        std::vector<std::int32_t> DependencyAssetIndexes;
        bool operator==(const Asset&) const = default;
    };
    struct Resource {
        std::string Name;
        ResourceLoadType LoadType = ResourceLoadType::LoadFromFile;
        std::int32_t Length = 0;
        std::int32_t HashCode = 0;
        std::int32_t CompressedLength = 0;
        std::int32_t CompressedHashCode = 0;
        std::vector<std::int32_t> AssetIndexes;
        bool operator==(const Resource&) const = default;
    };
    struct FileSystem {
        std::string Name;
        std::vector<std::int32_t> ResourceIndexes;
        bool operator==(const FileSystem&) const = default;
    };
    struct ResourceGroup {
        std::string Name;
        std::vector<std::int32_t> ResourceIndexes;
        bool operator==(const ResourceGroup&) const = default;
    };

    std::string ApplicableGameVersion;
    std::int32_t InternalResourceVersion = 0;
    std::string ABName;
    std::vector<Asset> Assets;
    std::vector<Resource> Resources;
    std::vector<FileSystem> FileSystems;
    std::vector<ResourceGroup> ResourceGroups;
    bool operator==(const UpdatableVersionList&) const = default;
};

struct LocalVersionList {
    struct Resource {
        std::string Name;
        ResourceLoadType LoadType = ResourceLoadType::LoadFromFile;
        std::int32_t Length = 0;
        std::int32_t HashCode = 0;
        bool operator==(const Resource&) const = default;
    };
    std::vector<Resource> Resources;
    bool operator==(const LocalVersionList&) const = default;
};

class UpdatableVersionListSerializer {
public:
    UpdatableVersionListSerializer() = delete;
    static std::string Serialize(const UpdatableVersionList& list);
    // No list for bytes that are not a whole, consistent list (an index out of its table
    // included); the reason is logged as a warning.
    static std::optional<UpdatableVersionList> Deserialize(std::string_view bytes);
};

class LocalVersionListSerializer {
public:
    LocalVersionListSerializer() = delete;
    static std::string Serialize(const LocalVersionList& list);
    static std::optional<LocalVersionList> Deserialize(std::string_view bytes);
};

}  // namespace framework
