#pragma once
// Remote-configuration values from a file, standing for the remote-configuration service in a
// headless run: a JSON object whose members are the keys and whose text values are the values.
// The version check reads the resource key through it (startup/procedures/RemoteResourceValue.h).

#include <string>

namespace app {

// Reads the file and answers the version check's reads from it (a key it lacks reads as empty
// text); an empty path means no values at all. False, with an error log, when the file cannot
// be read or is not such an object.
bool UseRemoteConfigFile(const std::string& path);

}  // namespace app
