/*
 * Nesting is checked by one pass that counts open brackets, which needs no recursion however deep
 * the text goes. The offset it finds goes into the message for the log or the parse error.
 */
#include "platform/io/BoundedJson.h"

#include "platform/engine/Log.h"

namespace engine::BoundedJson {

std::size_t FirstTooDeep(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') ++i;  // the escaped character, a quote included
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[[" returns 2, the offset of the third bracket.
            if (++depth > limit) return i;
        } else if (c == ']' || c == '}') {
            // Stray closing brackets can take the depth below zero; rejecting such text is left to
            // the parser.
            --depth;
        }
    }
    return std::string_view::npos;
}

std::string TooDeepMessage(std::size_t offset) {
    return "nested deeper than " + std::to_string(InputLimits::Current().jsonDepth) + " levels at byte " +
           std::to_string(offset + 1);
}

void WarnTooDeep(std::string_view source, std::size_t offset) {
    Log::Warning("The JSON of '" + std::string(source) + "' is refused: " + TooDeepMessage(offset));
}

}  // namespace engine::BoundedJson
