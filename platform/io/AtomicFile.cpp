/*
 * Write runs a fixed order of POSIX steps: fill the temporary file, flush it, close it, rename it,
 * flush the folder. The flush has to come before the rename, or a crash could leave the target's
 * name on data that never reached the disk. Failed steps throw through Fail, and TryWrite turns
 * that into a log line and false.
 */
#include "platform/io/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/FileDescriptor.h"

namespace engine::AtomicFile {
namespace {

// Reads errno itself, so call it straight after the step that failed.
[[noreturn]] void Fail(const std::string& what, const std::string& path) {
    throw std::system_error(errno, std::generic_category(), what + " " + path);
}

void WriteAllAndSync(const std::string& tempPath, std::string_view contents) {
    // O_TRUNC empties a temporary file left behind by an earlier crash.
    FileDescriptor file(::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (file.get() < 0) Fail("Cannot create", tempPath);
    const char* data = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        // A write may take only part: if 4 of 10 bytes go, the next round starts at the fifth with
        // 6 left. An interrupted call is simply repeated.
        const ssize_t written = ::write(file.get(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", tempPath);
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    if (::fsync(file.get()) != 0) Fail("Cannot flush", tempPath);
    // Closed by hand because the destructor ignores the result of its close.
    if (!file.Close()) Fail("Cannot close", tempPath);
}

void SyncFolder(const std::string& path) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    // A bare name such as "save.dat" has no parent path and means the current folder.
    if (folder.empty()) folder = ".";
    FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0 || ::fsync(directory.get()) != 0) Fail("Cannot flush folder", folder);
}

}  // namespace

void Write(const std::string& path, std::string_view contents) {
    const std::string tempPath = path + ".tmp";
    try {
        WriteAllAndSync(tempPath, contents);
        if (::rename(tempPath.c_str(), path.c_str()) != 0) Fail("Cannot replace", path);
    } catch (...) {
        ::unlink(tempPath.c_str());
        throw;
    }
    SyncFolder(path);
}

bool TryWrite(const std::string& path, std::string_view contents) {
    try {
        Write(path, contents);
        return true;
    } catch (const std::system_error& error) {
        engine::Log::Error(std::string("[AtomicFile] ") + error.what());
        return false;
    }
}

}  // namespace engine::AtomicFile
