/*
 * Reads the manifest once and writes each resource as soon as its bytes are built, while the
 * version list grows beside it. Resources, groups, file systems and dependencies refer to each
 * other by position in the list's tables, so entries are only appended. The list is serialized
 * after the loop because it holds the lengths and hashes of the packs, and the version record
 * comes last because it holds those of the list. Helpers report failure by throwing, and
 * BuildPacks turns that into an error text.
 */
#include "tools/packtool/PackBuilder.h"

#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <system_error>

#include "platform/framework/resource/ResourceCodec.h"
#include "platform/framework/resource/ResourceManager.h"
#include "platform/framework/resource/ResourcePack.h"
#include "platform/io/WholeFile.h"

namespace fs = std::filesystem;
using framework::LocalVersionList;
using framework::ResourceLoadType;
using framework::UpdatableVersionList;
namespace codec = framework::ResourceCodec;

namespace packtool {
namespace {

// Marks failures found by the build itself, so that BuildPacks can tell them from manifest and
// file system errors.
class BuildError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Rethrows a read failure as BuildError, since BuildPacks has no handler for a plain system_error.
std::string ReadFile(const fs::path& path) {
    try {
        return engine::WholeFile::Read(path.string(), engine::FileKind::Resource);
    } catch (const std::system_error& error) {
        throw BuildError(error.what());
    }
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    // Resource names may contain folders: "Base/Scripts" needs local/Base to exist before the file
    // can be opened.
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) throw BuildError("can not write " + path.string());
}

// The cast keeps a negative hash from being printed with a minus sign: -1 becomes "ffffffff".
std::string Hex(std::int32_t hash) { return fmt::format("{:08x}", static_cast<std::uint32_t>(hash)); }

// The index of the asset, added to the table when new.
std::int32_t AssetIndex(UpdatableVersionList& list, std::map<std::string, std::int32_t>& indexes, const std::string& name) {
    // The table's size is the index a new asset is about to get: with two assets listed, a third
    // name is stored as 2 and then pushed to position 2. This holds only while the map and the
    // table grow together, here and nowhere else.
    const auto [found, added] = indexes.try_emplace(name, static_cast<std::int32_t>(list.Assets.size()));
    if (added) list.Assets.push_back({name, {}});
    return found->second;
}

UpdatableVersionList Build(const BuildOptions& options) {
    const fs::path source(options.sourceFolder);
    const fs::path output(options.outputFolder);
    const auto manifest = nlohmann::json::parse(ReadFile(source / "resources.json"));

    UpdatableVersionList list;
    list.ApplicableGameVersion = manifest.value("ApplicableGameVersion", "");
    // An option wins over the manifest, and a manifest without the key gives 0.
    list.InternalResourceVersion = options.internalResourceVersion.value_or(manifest.value("InternalResourceVersion", 0));
    list.ABName = options.abName.value_or(manifest.value("ABName", ""));

    std::map<std::string, std::int32_t> assetIndexes;
    std::map<std::string, std::vector<std::int32_t>> groups;
    std::map<std::string, std::vector<std::int32_t>> fileSystems;
    LocalVersionList localList;
    for (const auto& entry : manifest.at("Resources")) {
        UpdatableVersionList::Resource resource;
        resource.Name = entry.at("Name").get<std::string>();
        const bool binary = entry.value("Binary", false);
        resource.LoadType = binary ? ResourceLoadType::LoadFromBinary : ResourceLoadType::LoadFromFile;
        const auto assets = entry.at("Assets").get<std::vector<std::string>>();
        // A binary resource is the asset's raw bytes with no pack around them, so there is no room
        // for a second asset.
        if (binary && assets.size() != 1) throw BuildError("binary resource " + resource.Name + " must hold one asset");

        std::string bytes;
        framework::ResourcePackWriter pack;
        for (const auto& asset : assets) {
            resource.AssetIndexes.push_back(AssetIndex(list, assetIndexes, asset));
            if (binary)
                bytes = ReadFile(source / asset);
            else
                pack.Add(asset, ReadFile(source / (asset + ".json")));
        }
        if (!binary) bytes = pack.Build();
        // Both forms are measured: the plain bytes go to the local folder and the compressed ones
        // to the remote folder.
        const std::string compressed = codec::Compress(bytes);
        resource.Length = static_cast<std::int32_t>(bytes.size());
        resource.HashCode = codec::HashCode(bytes);
        resource.CompressedLength = static_cast<std::int32_t>(compressed.size());
        resource.CompressedHashCode = codec::HashCode(compressed);

        // The position this resource will take, valid because it is pushed at the end of this same
        // pass.
        const auto index = static_cast<std::int32_t>(list.Resources.size());
        for (const auto& group : entry.value("Groups", std::vector<std::string>{})) groups[group].push_back(index);
        if (const std::string fileSystem = entry.value("FileSystem", ""); !fileSystem.empty())
            fileSystems[fileSystem].push_back(index);

        const std::string extension = framework::ResourceManager::ResourceFileExtension;
        WriteFile(output / "local" / (resource.Name + extension), bytes);
        // The name carries the hash of the uncompressed bytes, although the content is compressed.
        WriteFile(output / "remote" / (resource.Name + "." + Hex(resource.HashCode) + extension), compressed);
        localList.Resources.push_back({resource.Name, resource.LoadType, resource.Length, resource.HashCode});
        // Must stay last in the pass, since the move empties the name used by the lines above.
        list.Resources.push_back(std::move(resource));
    }
    const auto dependencyTable = manifest.value("Dependencies", nlohmann::json::object());
    for (const auto& [asset, dependencies] : dependencyTable.items()) {
        const auto index = AssetIndex(list, assetIndexes, asset);
        for (const auto& dependency : dependencies.get<std::vector<std::string>>())
            list.Assets[static_cast<std::size_t>(index)].DependencyAssetIndexes.push_back(
                AssetIndex(list, assetIndexes, dependency));
    }
    // The maps are sorted, so groups and file systems are listed by name, whatever their order in
    // the manifest.
    for (auto& [name, indexes] : groups) list.ResourceGroups.push_back({name, std::move(indexes)});
    for (auto& [name, indexes] : fileSystems) list.FileSystems.push_back({name, std::move(indexes)});

    const std::string versionList = framework::UpdatableVersionListSerializer::Serialize(list);
    const std::string compressedList = codec::Compress(versionList);
    WriteFile(output / "local" / framework::ResourceManager::VersionListFileName, versionList);
    WriteFile(output / "local" / framework::ResourceManager::LocalVersionListFileName,
              framework::LocalVersionListSerializer::Serialize(localList));
    WriteFile(output / "remote" / ("ResourceVersion." + Hex(codec::HashCode(versionList)) + ".dat"), compressedList);
    const nlohmann::ordered_json record = {
        {"InternalResourceVersion", list.InternalResourceVersion},
        {"VersionListLength", versionList.size()},
        {"VersionListHashCode", codec::HashCode(versionList)},
        {"VersionListCompressedLength", compressedList.size()},
        {"VersionListCompressedHashCode", codec::HashCode(compressedList)},
    };
    // Written after all other files, so a build that throws earlier leaves version.json untouched.
    WriteFile(output / "version.json", record.dump(2) + "\n");
    return list;
}

}  // namespace

// On failure, files written before the error stay in the output folder.
std::optional<UpdatableVersionList> BuildPacks(const BuildOptions& options, std::string& error) {
    try {
        return Build(options);
    } catch (const BuildError& failure) {
        error = failure.what();
    } catch (const nlohmann::json::exception& failure) {
        // Covers malformed JSON as well as a missing required key or a value of the wrong type.
        error = std::string("the manifest does not fit: ") + failure.what();
    } catch (const fs::filesystem_error& failure) {
        error = failure.what();
    }
    return std::nullopt;
}

}  // namespace packtool
