/*
 * Read opens the file first and then inspects the open descriptor, not the path, so its checks
 * apply to the very file it reads. The size bound is tested before any memory is reserved and
 * again as the bytes arrive. ReadIfPresent wraps it and turns its system errors into an empty
 * result.
 */
#include "platform/io/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/FileDescriptor.h"

namespace engine::WholeFile {
namespace {

[[noreturn]] void Fail(std::errc code, const std::string& what) {
    throw std::system_error(std::make_error_code(code), what);
}

// A folder can be opened for reading, so it has to be turned away here; it gets its own error
// code, while pipes and devices count as an invalid argument.
void CheckRegular(const struct stat& status, const std::string& path) {
    if (S_ISREG(status.st_mode)) return;
    Fail(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument,
         "'" + path + "' is not a regular file");
}

[[noreturn]] void FailTooLarge(const std::string& path, std::uint64_t limit) {
    Fail(std::errc::file_too_large, "'" + path + "' is larger than " + std::to_string(limit) + " bytes");
}

}  // namespace

std::string Read(const std::string& path, FileKind kind) {
    // Non-blocking, so that opening a pipe never waits for a writer; a regular file ignores it.
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) throw std::system_error(errno, std::generic_category(), "Cannot open '" + path + "'");
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        throw std::system_error(errno, std::generic_category(), "Cannot inspect '" + path + "'");
    CheckRegular(status, path);
    const std::uint64_t limit = InputLimits::Current().FileBytes(kind);
    const auto size = static_cast<std::uint64_t>(status.st_size);
    if (size > limit) FailTooLarge(path, limit);

    std::string bytes;
    // Only a reservation: the length of the result comes from what is read, so a file that has
    // shrunk gives a shorter string.
    bytes.reserve(static_cast<std::size_t>(size));
    char chunk[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(file.get(), chunk, sizeof chunk);
        if (count < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "Cannot read '" + path + "'");
        }
        // Zero means the end of the file, the only way out without an error. Otherwise the chunk
        // is measured before it is added: with a limit of 100 and 90 bytes held, 20 more are
        // refused.
        if (count == 0) return bytes;
        // The file may have grown since it was inspected.
        if (bytes.size() + static_cast<std::uint64_t>(count) > limit) FailTooLarge(path, limit);
        bytes.append(chunk, static_cast<std::size_t>(count));
    }
}

std::optional<std::string> ReadIfPresent(const std::string& path, FileKind kind) {
    try {
        return Read(path, kind);
    } catch (const std::system_error& error) {
        // A missing file is an expected case and stays silent. Other system errors, such as a file
        // over its limit, give the same empty result but leave a warning.
        if (error.code() != std::errc::no_such_file_or_directory) Log::Warning(error.what());
        return std::nullopt;
    }
}

}  // namespace engine::WholeFile
