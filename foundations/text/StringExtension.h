#pragma once
// Conversions of text into typed values, in the current culture: `ConvertTo` reports success
// and leaves its target unchanged on failure; the `To...` readers return a fallback instead.
// Plus the engine's clone-suffix clean-up and rich-text tag wrappers. Pure functions.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/DateTime.h"
#include "platform/engine/NumberText.h"
#include "platform/engine/TimeSpan.h"
#include "platform/engine/TypeName.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

// The members of an enumeration that ConvertToEnum reads. Specialise it for each enumeration:
//   template <> struct EnumMembers<Weather> {
//       static constexpr std::array<std::pair<std::string_view, Weather>, 2> members{
//           {{"Sun", Weather::Sun}, {"Rain", Weather::Rain}}};
//   };
template <typename E>
struct EnumMembers;

class StringExtension {
public:
    // The word true or false in any letter case, white space around allowed.
    static bool ConvertTo(std::string_view from, bool& to);
    // White space, an optional culture sign and decimal digits that fit the type.
    static bool ConvertTo(std::string_view from, std::int32_t& to);
    static bool ConvertTo(std::string_view from, std::int64_t& to);
    // The culture's floating-point form, group separators, exponent, infinity and NaN texts.
    static bool ConvertTo(std::string_view from, float& to);
    static bool ConvertTo(std::string_view from, double& to);
    // "RGBA" followed by four numbers in parentheses; any other text goes to HexConvertTo.
    static bool ConvertTo(std::string_view from, engine::Color& to);
    // Two (three) numbers separated by commas, optionally in parentheses.
    static bool ConvertTo(std::string_view from, engine::Vector2& to);
    static bool ConvertTo(std::string_view from, engine::Vector3& to);
    // The culture's date and time forms and the ISO 8601 forms (DateTime::TryParse).
    static bool ConvertTo(std::string_view from, engine::DateTime& to);
    // [-][d.]hh:mm[:ss[.fraction]] or whole days (TimeSpan::TryParse).
    static bool ConvertTo(std::string_view from, engine::TimeSpan& to);
    // No hexadecimal colour form is read: always false, `to` unchanged.
    static bool HexConvertTo(std::string_view from, engine::Color& to);

    // A member name (or names separated by commas, combined as flags) or a number. A failure
    // is logged as an error and leaves `to` unchanged.
    template <typename E>
    static bool ConvertToEnum(std::string_view from, E& to, bool ignoreCase = true) {
        static_assert(std::is_enum_v<E>);
        std::vector<std::pair<std::string_view, std::int64_t>> members;
        for (const auto& [name, member] : EnumMembers<E>::members) {
            members.emplace_back(name, static_cast<std::int64_t>(member));
        }
        std::int64_t value = 0;
        if (!ReadEnum(from, members, ignoreCase, engine::SimpleTypeName<E>(), value)) return false;
        to = static_cast<E>(value);
        return true;
    }

    static bool ToBool(std::string_view from, bool defaultValue = false);
    static std::int32_t ToInt(std::string_view from, std::int32_t defaultValue = 0);
    static float ToFloat(std::string_view from, float defaultValue = 0);
    static std::int64_t ToLong(std::string_view from, std::int64_t defaultValue = 0);
    static double ToDouble(std::string_view from, double defaultValue = 0);
    static engine::Color ToColor(std::string_view from, engine::Color defaultValue = {});
    static engine::Vector2 ToVector2(std::string_view from, engine::Vector2 defaultValue = {});
    static engine::Vector3 ToVector3(std::string_view from, engine::Vector3 defaultValue = {});
    static engine::DateTime ToDateTime(std::string_view from, engine::DateTime defaultValue = {});
    static engine::TimeSpan ToTimeSpan(std::string_view from, engine::TimeSpan defaultValue = {});

    // Every "(Clone)" removed, wherever it stands.
    static std::string RemoveCloneSuffix(std::string_view from);
    // "<tag>text</tag>".
    static std::string AddTag(std::string_view text, std::string_view tagName);
    // "<tag=value>text</tag>"; numbers are written in their culture text form.
    static std::string AddTag(std::string_view text, std::string_view tagName,
                              std::string_view value1);
    template <typename T>
        requires std::is_arithmetic_v<T>
    static std::string AddTag(std::string_view text, std::string_view tagName, T value1) {
        if constexpr (std::is_floating_point_v<T>) {
            return AddTag(text, tagName, engine::NumberText::FormatRoundTrip(value1));
        } else {
            return AddTag(text, tagName, engine::NumberText::FormatInteger(static_cast<std::int64_t>(value1)));
        }
    }
    // The rich-text colour tag: AddTag(text, "color", colorName).
    static std::string AddColorTag(std::string_view text, std::string_view colorName);

private:
    static bool ReadEnum(std::string_view from,
                         const std::vector<std::pair<std::string_view, std::int64_t>>& members,
                         bool ignoreCase, const std::string& typeName, std::int64_t& value);
};

}  // namespace Ridgefell
