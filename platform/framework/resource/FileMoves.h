#pragma once
// File moves that never lose a file: a copy is staged beside its target and renamed over it;
// a move renames over the target (or, across file systems, copies that way and then removes
// the source). A target is thus replaced in one step, never deleted first. Failures are logged
// and answered with false.

#include <string>
#include <vector>

namespace framework::FileMoves {

// Creates the target's folder when missing.
bool CopyOver(const std::string& from, const std::string& to);
bool MoveOver(const std::string& from, const std::string& to);

// Moves every file below `from` to the same relative path below `to`, the files named in `last`
// (relative paths, in that order) after all others, then removes the emptied `from`. Stops at
// the first failure, leaving what is not moved yet in `from`.
bool MoveFolderContent(const std::string& from, const std::string& to, const std::vector<std::string>& last);

}  // namespace framework::FileMoves
