#include "platform/navigation/NavMeshCache.h"

#include <DetourNavMesh.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "foundations/crypto/Digests.h"
#include "foundations/io/AtomicFile.h"
#include "platform/engine/Log.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "RFNAVC1\n";
constexpr std::size_t kDigestBytes = 16;
constexpr std::size_t kHeaderBytes = kMagic.size() + 2 * kDigestBytes;

std::string DigestOf(std::string_view text) {
    const auto digest = Vostra::Digests::Md5(text);
    return std::string(digest.begin(), digest.end());
}

std::optional<std::string> Damaged(const std::string& cacheFile, const char* why) {
    Log::Warning("navigation cache " + cacheFile + " ignored: " + why);
    return std::nullopt;
}

}  // namespace

std::size_t NavMeshCache::maxFileBytes = 64u << 20;

std::string NavMeshCache::Key(std::string_view sourceText, const NavMeshSettings& settings) {
    // The Detour data version is part of the key: data of another library version never loads.
    const std::string keyed = std::string(sourceText) + '\n' + settings.KeyText() + '\n' +
                              std::to_string(DT_NAVMESH_VERSION);
    return DigestOf(keyed);
}

std::string NavMeshCache::PathFor(const std::string& sourceFile) { return sourceFile + ".navcache"; }

std::optional<std::string> NavMeshCache::Load(const std::string& cacheFile, const std::string& key) {
    std::error_code error;
    const auto status = std::filesystem::status(cacheFile, error);
    if (!std::filesystem::exists(status)) return std::nullopt;
    if (!std::filesystem::is_regular_file(status)) return Damaged(cacheFile, "not a regular file");
    const auto size = std::filesystem::file_size(cacheFile, error);
    if (error || size > maxFileBytes) return Damaged(cacheFile, "too large");
    std::ifstream file(cacheFile, std::ios::binary);
    std::string contents((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (!file.good() && !file.eof()) return Damaged(cacheFile, "unreadable");
    if (contents.size() < kHeaderBytes || contents.compare(0, kMagic.size(), kMagic) != 0)
        return Damaged(cacheFile, "not a navigation cache");
    if (contents.compare(kMagic.size(), kDigestBytes, key) != 0) return std::nullopt;
    std::string data = contents.substr(kHeaderBytes);
    if (contents.compare(kMagic.size() + kDigestBytes, kDigestBytes, DigestOf(data)) != 0)
        return Damaged(cacheFile, "its data does not match its digest");
    return data;
}

bool NavMeshCache::Store(const std::string& cacheFile, const std::string& key, std::string_view data) {
    std::string contents(kMagic);
    contents += key;
    contents += DigestOf(data);
    contents += data;
    return Ridgefell::AtomicFile::TryWrite(cacheFile, contents);
}

}  // namespace engine
