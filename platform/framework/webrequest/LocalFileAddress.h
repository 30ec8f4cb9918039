#pragma once
// Addresses of files that ship with the application: "jar:file://<package>!/<entry>" (an entry
// of the application package, which on this platform is a folder) and "file://<path>". Any other
// address is not a local one.

#include <optional>
#include <string>

namespace framework {

// The file the address names, or none for an address that is not a local one.
std::optional<std::string> LocalFilePath(const std::string& address);

}  // namespace framework
