#pragma once
// Builds resource packs and their version lists from a folder of asset files.
//
// The folder holds a manifest, "resources.json":
//   {"ApplicableGameVersion": "1.0.0", "InternalResourceVersion": 3, "ABName": "",
//    "Resources": [{"Name": "Base/Scripts", "Assets": ["Assets/.../bundle.txt"],
//                   "Groups": ["base"], "FileSystem": "", "Binary": false}],
//    "Dependencies": {"Assets/a": ["Assets/b"]}}
// and each asset's file: <asset path>.json (AssetFiles.h), or for the one asset of a binary
// resource, the file at the asset path itself.
//
// The output folder receives
//   remote/  what the update address serves: ResourceVersion.<hash>.dat and <name>.<hash>.pack,
//            compressed (hashes as 8 hex digits);
//   local/   the same uncompressed under their local names, with ResourceVersion.dat and a
//            ResourceList.dat that lists every resource: a read-only folder of built-in packs,
//            or the content of a base archive;
//   version.json  the version record's numbers: InternalResourceVersion, VersionListLength,
//            VersionListHashCode, VersionListCompressedLength, VersionListCompressedHashCode.

#include <optional>
#include <string>

#include "platform/framework/resource/VersionList.h"

namespace packtool {

struct BuildOptions {
    std::string sourceFolder;
    std::string outputFolder;
    // When set, these replace the manifest's values (one folder, several builds).
    std::optional<int> internalResourceVersion;
    std::optional<std::string> abName;
};

// The version list that was written, or none with `error` set.
std::optional<framework::UpdatableVersionList> BuildPacks(const BuildOptions& options, std::string& error);

}  // namespace packtool
