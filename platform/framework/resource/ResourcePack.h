#pragma once
// A resource pack: the assets of one resource in one file. The file begins with "RFPK", a
// format byte and the index's byte length (32-bit, little-endian); the index (BinaryFormat.h)
// holds the asset count and each asset's name and byte length; the assets' bytes follow in
// index order. An asset's bytes are the text of its asset file (AssetFiles.h).

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace framework {

class ResourcePackWriter {
public:
    void Add(std::string assetName, std::string bytes) { assets_.emplace_back(std::move(assetName), std::move(bytes)); }
    std::string Build() const;

private:
    std::vector<std::pair<std::string, std::string>> assets_;
};

// An open pack whose index has been read; asset bytes are read from the file on demand.
class ResourcePack {
public:
    // The pack, or none (with a warning) when the file is missing or not a whole pack.
    static std::optional<ResourcePack> Open(const std::string& path);
    ~ResourcePack();
    ResourcePack(ResourcePack&& other) noexcept;
    ResourcePack& operator=(ResourcePack&& other) noexcept;
    ResourcePack(const ResourcePack&) = delete;
    ResourcePack& operator=(const ResourcePack&) = delete;

    bool Contains(const std::string& assetName) const { return entries_.contains(assetName); }
    // The asset's bytes, or none when the pack lacks it or the file cannot be read.
    std::optional<std::string> Read(const std::string& assetName) const;

private:
    struct Entry {
        std::size_t offset;
        std::size_t length;
    };
    ResourcePack(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}

    int fd_ = -1;
    std::string path_;
    std::unordered_map<std::string, Entry> entries_;
};

}  // namespace framework
