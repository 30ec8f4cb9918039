#pragma once
// "savefile_version.txt": one whole number as UTF-8 text without a line end.

#include <optional>
#include <string>

namespace Ridgefell::SavefileVersionFile {

// The stored version (a byte-order mark at the start is dropped); empty, after a logged warning, when the file cannot be read or holds no
// whole number.
std::optional<int> Read(const std::string& path);
// Replaces the file in one crash-safe step; false after a logged error.
bool Write(const std::string& path, int version);

}  // namespace Ridgefell::SavefileVersionFile
