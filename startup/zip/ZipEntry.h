#pragma once
// One entry of a zip archive as the zip utility's callbacks see it.

#include <cstdint>
#include <ctime>
#include <string>

struct ZipEntry {
    std::string Name;          // as stored in the archive; folders end in "/"
    std::time_t DateTime = 0;  // modification time
    std::uint64_t Size = 0;    // uncompressed length in bytes; 0 for folders
    bool IsDirectory = false;
};
