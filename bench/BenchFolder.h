#pragma once
// Where the benchmarks that write files keep them: memory-backed storage (/dev/shm) where there
// is one, so that they measure this code and not the device's flush; RIDGEFELL_BENCH_DIR
// chooses another place (a disk folder, to include the flush). Every file-writing benchmark
// uses this one place and reports it as its label; including this header also names the place
// and its file system in the context printed above the results ("storage medium").

#include <benchmark/benchmark.h>
#include <linux/magic.h>
#include <sys/vfs.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_support {

inline std::filesystem::path BenchRoot() {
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
    benchmark::AddCustomContext("storage medium", BenchRoot().string() + ", " + FileSystemOf(BenchRoot()));
    return true;
}();

// "medium: <folder>", for State::SetLabel.
inline std::string MediumLabel() { return "medium: " + BenchRoot().string(); }

// A fresh, empty folder under BenchRoot(), removed again at the end.
class BenchFolder {
public:
    explicit BenchFolder(const std::string& name) : path_(BenchRoot() / ("ridgefell-bench-" + name)) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~BenchFolder() { std::filesystem::remove_all(path_); }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

}  // namespace bench_support
