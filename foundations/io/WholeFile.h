#pragma once
// Reads a whole file, opened read-only.

#include <string>

namespace Ridgefell::WholeFile {

// The file's bytes. Throws std::system_error naming the path when it cannot be opened or read.
std::string Read(const std::string& path);

}  // namespace Ridgefell::WholeFile
