#pragma once
// Where the benchmarks that write files keep them: one root for all, so related figures come from
// the same medium. RIDGEFELL_BENCH_DIR when set, else memory-backed storage (/dev/shm) where there
// is one, else the system's temporary folder. Including this header names the root and its file
// system in the context printed above the results ("storage medium").

#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_storage {

inline std::filesystem::path Root() {
    if (const char* chosen = std::getenv("RIDGEFELL_BENCH_DIR")) return chosen;
    if (std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

inline std::string FileSystemOf(const std::filesystem::path& folder) {
    struct statfs info {};
    if (::statfs(folder.c_str(), &info) != 0) return "unknown file system";
    switch (static_cast<unsigned long>(info.f_type)) {
        case TMPFS_MAGIC: return "tmpfs (memory)";
        case EXT4_SUPER_MAGIC: return "ext2/3/4 (disk)";
        case XFS_SUPER_MAGIC: return "xfs (disk)";
        case BTRFS_SUPER_MAGIC: return "btrfs (disk)";
        case OVERLAYFS_SUPER_MAGIC: return "overlayfs";
        default: {
            char hex[32];
            std::snprintf(hex, sizeof hex, "%lx", static_cast<unsigned long>(info.f_type));
            return std::string("file system type 0x") + hex;
        }
    }
}

inline const bool kMediumNoted = [] {
    benchmark::AddCustomContext("storage medium", Root().string() + ", " + FileSystemOf(Root()));
    return true;
}();

}  // namespace bench_storage
