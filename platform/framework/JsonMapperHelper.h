#pragma once
// The framework's JSON helper: a record of type T read from JSON text through T's from_json,
// which reads members by name, and a record written as JSON text through T's to_json. Text that
// is not a JSON object, nests too deep (BoundedJson.h, with a warning naming `source`) or whose
// members do not fit T gives no record. Reading into a type named at run time is not offered:
// it raises NotSupportedException. Stateless; any thread.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/BoundedJson.h"

namespace framework {

class JsonMapperHelper {
public:
    JsonMapperHelper() = delete;

    template <class T>
    static std::optional<T> ToObject(std::string_view json, std::string_view source = "a JSON record") {
        const auto document = engine::BoundedJson::Parse(json, source);
        if (!document.is_object()) return std::nullopt;
        try {
            return document.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }

    template <class T>
    static std::string ToJson(const T& record) {
        return nlohmann::json(record).dump();
    }

    // Always raises NotSupportedException("ToObject(Type objectType, string json)").
    [[noreturn]] static void ToObject(const std::string& objectType, const std::string& json);
};

}  // namespace framework
