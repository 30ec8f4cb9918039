/*
 * Creates a fresh directory per object and removes it with its contents on destruction.
 */
#include "tests/support/TempFolder.h"

#include <atomic>
#include <system_error>
#include <unistd.h>

namespace testing_support {

TempFolder::TempFolder() {
    // Separates folders within a process; the process id separates concurrent runs.
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("ridgefell-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace testing_support
