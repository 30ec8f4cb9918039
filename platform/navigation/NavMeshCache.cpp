/*
 * Stores built mesh data in a file that proves both what it was built from and that it is intact.
 * Key digests the source text, settings and Detour data version; Store writes that key and a
 * digest of the data ahead of the data itself. Load checks the header, then the key, then the data
 * digest, and returns the data only if all three agree.
 */
#include "platform/navigation/NavMeshCache.h"

#include <DetourNavMesh.h>

#include <openssl/evp.h>

#include "platform/engine/Log.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/WholeFile.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "RFNAVC1\n";
constexpr std::size_t kDigestBytes = 16;
// 8 + 2 * 16 = 40 bytes, the offset at which the data starts.
constexpr std::size_t kHeaderBytes = kMagic.size() + 2 * kDigestBytes;

// Returns 16 raw bytes rather than hexadecimal text, so the result may contain zero bytes and must
// be handled by length.
std::string DigestOf(std::string_view text) {
    std::string digest(kDigestBytes, '\0');
    EVP_Digest(text.data(), text.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_md5(), nullptr);
    return digest;
}

std::optional<std::string> Damaged(const std::string& cacheFile, const char* why) {
    Log::Warning("navigation cache " + cacheFile + " ignored: " + why);
    return std::nullopt;
}

}  // namespace

std::string NavMeshCache::Key(std::string_view sourceText, const NavMeshSettings& settings) {
    // The Detour data version is part of the key: data of another library version never loads.
    const std::string keyed = std::string(sourceText) + '\n' + settings.KeyText() + '\n' +
                              std::to_string(DT_NAVMESH_VERSION);
    return DigestOf(keyed);
}

std::string NavMeshCache::PathFor(const std::string& sourceFile) { return sourceFile + ".navcache"; }

std::optional<std::string> NavMeshCache::Load(const std::string& cacheFile, const std::string& key) {
    const auto read = WholeFile::ReadIfPresent(cacheFile, FileKind::Asset);
    if (!read) return std::nullopt;
    const std::string& contents = *read;
    // The size test comes first so that the fixed offsets used below lie within the contents.
    if (contents.size() < kHeaderBytes || contents.compare(0, kMagic.size(), kMagic) != 0)
        return Damaged(cacheFile, "not a navigation cache");
    // Another key just means the source or settings changed, which is normal, so there is no
    // warning.
    if (contents.compare(kMagic.size(), kDigestBytes, key) != 0) return std::nullopt;
    std::string data = contents.substr(kHeaderBytes);
    if (contents.compare(kMagic.size() + kDigestBytes, kDigestBytes, DigestOf(data)) != 0)
        return Damaged(cacheFile, "its data does not match its digest");
    return data;
}

bool NavMeshCache::Store(const std::string& cacheFile, const std::string& key, std::string_view data) {
    std::string contents(kMagic);
    // Must be a 16-byte result of Key, since Load finds the data digest by a fixed offset.
    contents += key;
    contents += DigestOf(data);
    contents += data;
    return AtomicFile::TryWrite(cacheFile, contents);
}

}  // namespace engine
