#pragma once
// The build information, a JSON record whose member names are its keys.

#include <nlohmann/json.hpp>
#include <string>

namespace MyCommon {

struct BuildInfo {
    std::string GameVersion;
    int InternalGameVersion = 0;
    std::string ConfigUrl;
    // Version-check address: "{0}" the application version, "{1}" the version-check suffix.
    std::string CheckVersionUrl;
};

// Members missing from the JSON keep their defaults; a member of another kind fails the read.
inline void from_json(const nlohmann::json& json, BuildInfo& info) {
    info.GameVersion = json.value("GameVersion", info.GameVersion);
    info.InternalGameVersion = json.value("InternalGameVersion", info.InternalGameVersion);
    info.ConfigUrl = json.value("ConfigUrl", info.ConfigUrl);
    info.CheckVersionUrl = json.value("CheckVersionUrl", info.CheckVersionUrl);
}

}  // namespace MyCommon
