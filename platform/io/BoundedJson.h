#pragma once
// JSON read from outside the program (scene and asset files, stores, downloaded replies) with
// its nesting bounded by InputLimits::jsonDepth: a text that nests deeper is refused before it
// is parsed, so no file or server can exhaust the stack of the parser or of the code that walks
// the value. Safe to call from any thread.

#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/io/InputLimits.h"

namespace engine::BoundedJson {

// The offset of the first '[' or '{' that opens a level past `limit`, or npos. Brackets inside
// strings do not count; for text that is not JSON the answer is only meant for the parser.
std::size_t FirstTooDeep(std::string_view text, int limit);
// "nested deeper than <limit> levels at byte <offset>".
std::string TooDeepMessage(std::size_t offset);
void WarnTooDeep(std::string_view source, std::size_t offset);

// As Json::parse(text, nullptr, false): the value, or a discarded value when the text is not
// JSON; also discarded, with a warning naming `source`, when it nests too deep.
template <class Json = nlohmann::json>
Json Parse(std::string_view text, std::string_view source) {
    const auto offset = FirstTooDeep(text, InputLimits::Current().jsonDepth);
    if (offset == std::string_view::npos) return Json::parse(text, nullptr, false);
    WarnTooDeep(source, offset);
    return Json(Json::value_t::discarded);
}

// As Json::parse(text): raises Json::parse_error when the text is not JSON or nests too deep.
template <class Json = nlohmann::json>
Json ParseOrThrow(std::string_view text) {
    const auto offset = FirstTooDeep(text, InputLimits::Current().jsonDepth);
    if (offset == std::string_view::npos) return Json::parse(text);
    throw Json::parse_error::create(101, offset + 1, TooDeepMessage(offset), nullptr);
}

}  // namespace engine::BoundedJson
