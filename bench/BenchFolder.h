#pragma once
// Where the benchmarks that write files keep them: memory-backed storage (/dev/shm) where there
// is one, so that they measure this code and not the device's flush; RIDGEFELL_BENCH_DIR
// chooses another place (a disk folder, to include the flush). Every file-writing benchmark
// uses this one place and reports it as its label.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace bench_support {

inline std::filesystem::path BenchRoot() {
    if (const char* chosen = std::getenv("RIDGEFELL_BENCH_DIR")) return chosen;
    if (std::filesystem::is_directory("/dev/shm")) return "/dev/shm";
    return std::filesystem::temp_directory_path();
}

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
