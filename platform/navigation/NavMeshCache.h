#pragma once
// Built navigation mesh data kept in a file beside its source, under a key made of the source
// bytes and the build settings, so that a changed source or setting never reads stale data.
// The file: "RFNAVC1\n", the 16-byte key, the 16-byte MD5 of the data, the data. Main thread.

#include <optional>
#include <string>
#include <string_view>

#include "platform/navigation/NavMeshSettings.h"

namespace engine {

class NavMeshCache {
public:
    NavMeshCache() = delete;

    // The key of a source text built with these settings.
    static std::string Key(std::string_view sourceText, const NavMeshSettings& settings);
    // The cache file of a source file: "<source file>.navcache".
    static std::string PathFor(const std::string& sourceFile);
    // The cached data under `key`, or nothing: silently when there is no file or it holds
    // another key, with a warning when it is not a regular file, larger than the asset bound
    // (InputLimits) or damaged.
    static std::optional<std::string> Load(const std::string& cacheFile, const std::string& key);
    // Writes the data crash-safely; a failure is logged and leaves any old file in place.
    static bool Store(const std::string& cacheFile, const std::string& key, std::string_view data);
};

}  // namespace engine
