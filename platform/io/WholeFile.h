#pragma once
// Reads a whole file, opened read-only, and only a regular file within the size bound of its
// kind (InputLimits.h): a folder, a device or a pipe where a file is expected is refused before
// a byte is read, and so is a file larger than its bound, so no outside file can crash, block
// or exhaust the game. Safe to call from any thread.

#include <optional>
#include <string>

#include "platform/io/InputLimits.h"

namespace engine::WholeFile {

// The file's bytes. Throws std::system_error naming the path and the reason when it cannot be
// opened (errc::no_such_file_or_directory when it is missing), is not a regular file
// (errc::is_a_directory for a folder, errc::invalid_argument otherwise), is larger than its
// kind's bound (errc::file_too_large) or cannot be read.
std::string Read(const std::string& path, FileKind kind);

// The same bytes, or none: silently when there is no such file, with a warning naming the
// reason otherwise, so callers treat every failure as a missing file.
std::optional<std::string> ReadIfPresent(const std::string& path, FileKind kind);

}  // namespace engine::WholeFile
