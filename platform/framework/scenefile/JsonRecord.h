#pragma once
// The framework's JSON reader: a record of type T read from JSON text through T's from_json,
// which reads members by name. Text that is not a JSON object, nests too deep (BoundedJson.h,
// with a warning naming `source`) or whose members do not fit T gives no record.

#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "platform/io/BoundedJson.h"

namespace framework {

template <class T>
std::optional<T> ReadJsonRecord(std::string_view text, std::string_view source = "a JSON record") {
    const auto document = engine::BoundedJson::Parse(text, source);
    if (!document.is_object()) return std::nullopt;
    try {
        return document.get<T>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace framework
