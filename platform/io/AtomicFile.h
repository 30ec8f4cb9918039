#pragma once
// Crash-safe whole-file writes: the contents go to a temporary file beside the target, which is
// flushed to disk and renamed over the target, and the folder is flushed too. A crash leaves
// either the old file or the new one, never a part of either.

#include <string>
#include <string_view>

namespace engine::AtomicFile {

// Replaces (or creates) the file at `path`. Throws std::system_error naming the path when the
// folder is missing or any step fails; the target is then unchanged.
void Write(const std::string& path, std::string_view contents);

// The same, logging a failure as an error instead of raising; true when written.
bool TryWrite(const std::string& path, std::string_view contents);

}  // namespace engine::AtomicFile
