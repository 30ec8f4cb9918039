/*
 * Turns the offset of the first invalid UTF-8 byte into a line number for a single warning; valid
 * text returns without logging.
 */
#include "platform/script/SourceCheck.h"

#include "platform/engine/Log.h"
#include "platform/script/Utf16Text.h"

#include <algorithm>
#include <string>

namespace script {

void WarnInvalidSource(std::string_view source, std::string_view name) {
    const std::size_t invalid = FirstInvalidUtf8(source);
    if (invalid == std::string_view::npos) return;
    const auto line = 1 + std::count(source.begin(), source.begin() + static_cast<std::ptrdiff_t>(invalid), '\n');
    engine::Log::Warning("script '" + std::string(name) + "' is not valid UTF-8: first invalid byte on line " +
                         std::to_string(line) + "; invalid bytes are read as U+FFFD");
}

}  // namespace script
