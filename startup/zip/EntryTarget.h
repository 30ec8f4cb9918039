#pragma once
// Where an archive entry may be unpacked: always inside the output folder.

#include <filesystem>
#include <string>
#include <variant>

// Why an entry is not unpacked.
struct EntryRefusal {
    std::string Reason;
};

// The target path of `entryName` (backslashes already turned into forward slashes) below
// `outputRoot`, which must be an existing folder in canonical form; the name must not be empty. Absolute names, names with a
// drive letter, names with a ".." segment and names that resolve (through links already on disk)
// outside the root are refused.
std::variant<std::filesystem::path, EntryRefusal> ResolveEntryTarget(
    const std::filesystem::path& outputRoot, const std::string& entryName);
