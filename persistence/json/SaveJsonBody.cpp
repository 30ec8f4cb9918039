#include "persistence/json/SaveJsonBody.h"

#include <nlohmann/json.hpp>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "platform/io/BoundedJson.h"

namespace Ridgefell::SaveJsonBody {
namespace {

using Json = nlohmann::ordered_json;

template <typename T>
Json Records(const std::unordered_map<std::string, T>& map) {
    Json records = Json::array();
    for (const auto& [name, value] : map) records.push_back(Json{{"name", name}, {"value", value}});
    return records;
}

template <typename T>
T ValueOf(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.get<std::string>();
    } else {
        if (!value.is_number()) throw std::runtime_error("a value is not a number");
        if constexpr (std::is_integral_v<T>) {
            if (!value.is_number_integer()) throw std::runtime_error("a whole-number value has a fraction");
            if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max()))
                throw std::runtime_error("a whole-number value is out of range");
            auto number = value.get<std::int64_t>();
            if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
                throw std::runtime_error("a whole-number value is out of range");
            return static_cast<T>(number);
        } else {
            return static_cast<T>(value.get<double>());
        }
    }
}

template <typename T>
void ReadRecords(const Json& body, const char* list, std::unordered_map<std::string, T>& map) {
    const Json& records = body.at(list);
    if (!records.is_array()) throw std::runtime_error(std::string(list) + " is not a list");
    for (const Json& record : records) {
        auto name = record.at("name").get<std::string>();
        if (!map.emplace(name, ValueOf<T>(record.at("value"))).second)
            throw std::runtime_error(std::string("the name ") + name + " stands twice in " + list);
    }
}

}  // namespace

std::string Write(const SavesJson& saves) {
    Json body{{"savesOfInt", Records(saves.savesOfInt)},
              {"savesOfFloat", Records(saves.savesOfFloat)},
              {"savesOfDouble", Records(saves.savesOfDouble)},
              {"savesOfLong", Records(saves.savesOfLong)},
              {"savesOfString", Records(saves.savesOfString)}};
    return body.dump();
}

void Read(const std::string& text, SavesJson& saves) {
    Json body = engine::BoundedJson::ParseOrThrow<Json>(text);
    if (!body.is_object()) throw std::runtime_error("the body is not a JSON object");
    ReadRecords(body, "savesOfInt", saves.savesOfInt);
    ReadRecords(body, "savesOfFloat", saves.savesOfFloat);
    ReadRecords(body, "savesOfDouble", saves.savesOfDouble);
    ReadRecords(body, "savesOfLong", saves.savesOfLong);
    ReadRecords(body, "savesOfString", saves.savesOfString);
}

}  // namespace Ridgefell::SaveJsonBody
