#pragma once
// Where the version check reads the remote configuration's resource-version text: an
// asynchronous read by key whose answer arrives on the main thread (in the call or later), empty
// when the remote configuration holds no such value. The host sets the reader once at start;
// without one every read answers empty text at once. Main thread.

#include <functional>
#include <string>

namespace Ridgefell::RemoteResourceValue {

using Answer = std::function<void(std::string value)>;
using Reader = std::function<void(const std::string& key, Answer answer)>;

void SetReader(Reader reader);
void Read(const std::string& key, Answer answer);

// "ResourceKey_" followed by the application version with every "." replaced by "z".
std::string Key();

}  // namespace Ridgefell::RemoteResourceValue
