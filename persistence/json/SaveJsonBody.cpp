/*
 * Converts the five save maps to JSON text and back. Write turns each map into a list of name and
 * value records; Read parses the text and fills the maps through ReadRecords, which checks each
 * value against its map's type. Reading is strict: the first bad record raises an error, and
 * records read before it stay in the maps.
 */
#include "persistence/json/SaveJsonBody.h"

#include <nlohmann/json.hpp>
#include <cmath>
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
    // Record order follows the unordered map, so equal maps may give differently ordered text.
    // nlohmann turns the braced pairs into an object because each starts with a text.
    for (const auto& [name, value] : map) records.push_back(Json{{"name", name}, {"value", value}});
    return records;
}

// Any JSON number form of a whole number that fits the type: 5, 5.0 and 5e0 alike.
template <typename T>
T WholeValueOf(const Json& value) {
    constexpr auto low = std::numeric_limits<T>::min();
    constexpr auto high = std::numeric_limits<T>::max();
    // Tested first because is_number_integer is also true for unsigned numbers, and one above the
    // signed 64-bit maximum would turn negative there. For a 32-bit T, 3000000000 is refused here.
    if (value.is_number_unsigned()) {
        if (value.get<std::uint64_t>() > std::uint64_t(high)) throw std::runtime_error("a whole-number value is out of range");
        return static_cast<T>(value.get<std::uint64_t>());
    }
    if (value.is_number_integer()) {
        auto number = value.get<std::int64_t>();
        if (number < low || number > high) throw std::runtime_error("a whole-number value is out of range");
        return static_cast<T>(number);
    }
    auto number = value.get<double>();
    if (std::trunc(number) != number) throw std::runtime_error("a whole-number value has a fraction");
    // -low (high + 1) is a power of two and exact as a double, where high may not be.
    if (number < double(low) || number >= -double(low))
        throw std::runtime_error("a whole-number value is out of range");
    // Both checks above keep this cast defined. For 64 bits, 9223372036854775808.0 equals
    // -double(low) and is refused; a comparison with double(high) would let it pass, since high
    // rounds up to that number.
    return static_cast<T>(number);
}

template <typename T>
T ValueOf(const Json& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value.get<std::string>();
    } else {
        if (!value.is_number()) throw std::runtime_error("a value is not a number");
        // Floats return unchanged through double: 1.23f is written as 1.2300000190734863 and
        // narrows to the same float.
        if constexpr (std::is_integral_v<T>) return WholeValueOf<T>(value);
        else return static_cast<T>(value.get<double>());
    }
}

template <typename T>
void ReadRecords(const Json& body, const char* list, std::unordered_map<std::string, T>& map) {
    const Json& records = body.at(list);
    // Without this test a null would loop zero times and pass as an empty list.
    if (!records.is_array()) throw std::runtime_error(std::string(list) + " is not a list");
    for (const Json& record : records) {
        auto name = record.at("name").get<std::string>();
        // emplace keeps an existing entry and reports false, so a name already in the map counts
        // as a duplicate too; callers must pass empty maps, as SaveCoreJson::Init does.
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
