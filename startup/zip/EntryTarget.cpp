/*
 * Turns an entry name into a path below the output folder, or a reason for refusing it. The checks
 * on the text of the name come first; the path is then resolved against the disk and compared with
 * the root, which catches links that the text cannot show.
 */
#include "startup/zip/EntryTarget.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <system_error>

namespace {

// The cast is needed because isalpha is undefined for negative char values, which non-ASCII names
// can contain.
bool HasDriveLetter(const std::string& name) {
    return name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]));
}

// Compares whole segments: "a/../b" is caught at its second segment, while "a..b" passes. The last
// segment has no slash after it, and the search ends there.
bool HasParentSegment(std::string_view name) {
    while (true) {
        const auto slash = name.find('/');
        if (name.substr(0, slash) == "..") return true;
        if (slash == std::string_view::npos) return false;
        name.remove_prefix(slash + 1);
    }
}

// Compares component by component, so "/out2/x" is not within "/out" although the text begins
// alike. The root itself counts as within.
bool IsWithin(const std::filesystem::path& root, const std::filesystem::path& target) {
    const auto [rootEnd, targetAt] = std::mismatch(root.begin(), root.end(), target.begin(), target.end());
    (void)targetAt;
    return rootEnd == root.end();
}

}  // namespace

std::variant<std::filesystem::path, EntryRefusal> ResolveEntryTarget(
    const std::filesystem::path& outputRoot, const std::string& entryName) {
    if (entryName.front() == '/') return EntryRefusal{"its path is absolute"};
    if (HasDriveLetter(entryName)) return EntryRefusal{"its path names a drive"};
    if (HasParentSegment(entryName)) return EntryRefusal{"its path climbs out with \"..\""};
    std::error_code error;
    // Resolves links in the part that exists and only normalises the rest, so the target need not
    // exist yet. The error_code overload reports failures without throwing.
    const auto target = std::filesystem::weakly_canonical(outputRoot / entryName, error);
    if (error) return EntryRefusal{"its path cannot be resolved: " + error.message()};
    if (!IsWithin(outputRoot, target)) return EntryRefusal{"its path leads outside the output folder"};
    return target;
}
