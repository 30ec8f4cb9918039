/*
 * Makes replacing an archive durable in three steps whose order matters: the data is flushed, the
 * file is renamed over the target, and the folder is flushed. Renaming before the flush could
 * leave the target's name on incomplete data after a crash. Each helper returns nothing on success
 * and an error text otherwise.
 */
#include "startup/zip/ArchiveCommit.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <filesystem>
#include <fmt/format.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The end-of-central-directory record of an archive without entries.
constexpr unsigned char EmptyArchive[22] = {'P', 'K', 5, 6};

std::string SystemError(const std::string& what, const std::string& path) {
    return fmt::format("cannot {} '{}': {}", what, path, std::strerror(errno));
}

// Writes the empty archive unless the file exists, then flushes the file to disk.
std::optional<std::string> FlushFile(const std::string& path) {
    // Without O_TRUNC an archive already written keeps its content; O_CREAT covers the case where
    // no file was written.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) return SystemError("open", path);
    std::optional<std::string> failure;
    // The chain stops at the first failure. A size of 0 means the file was just created or was
    // left empty, and either way it gets the 22-byte record before the flush.
    struct stat info {};
    if (::fstat(file, &info) != 0) failure = SystemError("inspect", path);
    else if (info.st_size == 0 && ::write(file, EmptyArchive, sizeof EmptyArchive) != sizeof EmptyArchive)
        failure = SystemError("write", path);
    else if (::fsync(file) != 0)
        failure = SystemError("flush", path);
    ::close(file);
    return failure;
}

std::optional<std::string> FlushFolder(const fs::path& folder) {
    // A bare name such as "a.zip" has an empty parent path, which stands for the current folder.
    const std::string path = folder.empty() ? "." : folder.string();
    const int handle = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return SystemError("open folder", path);
    std::optional<std::string> failure;
    if (::fsync(handle) != 0) failure = SystemError("flush folder", path);
    ::close(handle);
    return failure;
}

}  // namespace

std::optional<std::string> CommitArchive(const std::string& temporaryPath, const std::string& targetPath) {
    auto failure = FlushFile(temporaryPath);
    if (!failure && ::rename(temporaryPath.c_str(), targetPath.c_str()) != 0)
        failure = SystemError("replace", targetPath);
    // Up to this point the old target is untouched, so dropping the temporary file leaves things
    // as they were.
    if (failure) {
        ::unlink(temporaryPath.c_str());
        return failure;
    }
    // An error from here is returned although the target has already been replaced.
    return FlushFolder(fs::path(targetPath).parent_path());
}
