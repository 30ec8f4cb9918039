#pragma once
// The version-check reply: a JSON record whose member names are its keys. The version list's
// four numbers describe the remote version list that the download manager fetches.

#include <nlohmann/json.hpp>
#include <string>

namespace Ridgefell {

struct VersionInfo {
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;
    int VersionListLength = 0;
    int VersionListHashCode = 0;
    int VersionListCompressedLength = 0;
    int VersionListCompressedHashCode = 0;
};

// Members missing from the JSON keep their defaults; a member of another kind fails the read.
inline void from_json(const nlohmann::json& json, VersionInfo& info) {
    info.LatestGameVersion = json.value("LatestGameVersion", info.LatestGameVersion);
    info.InternalGameVersion = json.value("InternalGameVersion", info.InternalGameVersion);
    info.InternalResourceVersion = json.value("InternalResourceVersion", info.InternalResourceVersion);
    info.UpdatePrefixUri = json.value("UpdatePrefixUri", info.UpdatePrefixUri);
    info.VersionListLength = json.value("VersionListLength", info.VersionListLength);
    info.VersionListHashCode = json.value("VersionListHashCode", info.VersionListHashCode);
    info.VersionListCompressedLength = json.value("VersionListCompressedLength", info.VersionListCompressedLength);
    info.VersionListCompressedHashCode = json.value("VersionListCompressedHashCode", info.VersionListCompressedHashCode);
}

}  // namespace Ridgefell
