#pragma once
// Script sources run as the runtime reads them from UTF-16 (Utf16Text.h): a source that is not
// valid UTF-8 still runs, with each invalid sequence read as U+FFFD, and gets one warning in the
// engine log that names the line of its first invalid byte. Main thread.

#include <string_view>

namespace script {

// Logs the warning when `source` is not valid UTF-8; `name` is the chunk or module it comes from.
void WarnInvalidSource(std::string_view source, std::string_view name);

}  // namespace script
