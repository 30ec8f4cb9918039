#pragma once
// Puts a finished archive in place crash-safely: the temporary file is flushed to disk, renamed
// over the target and the folder's entry is flushed too.

#include <optional>
#include <string>

// Moves `temporaryPath` over `targetPath`; an error text on failure (the temporary file is then
// removed). When libzip wrote no file because the archive has no entries, an empty archive is
// written in its place.
std::optional<std::string> CommitArchive(const std::string& temporaryPath, const std::string& targetPath);
