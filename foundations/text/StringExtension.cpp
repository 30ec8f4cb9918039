/*
 * Reads typed values out of text and makes a few edits to names and rich text. The readers with a
 * fallback go through OrDefault to the ConvertTo overload of their type; colours and vectors are
 * parsed into a local array first, so the target is assigned only once each component has been
 * read. Numbers, dates and times are left to the engine's culture-aware parsers, except in
 * ReadEnum, which reads its digits itself.
 */
#include "foundations/text/StringExtension.h"

#include <charconv>

#include <fmt/format.h>

#include "platform/engine/Log.h"

namespace Ridgefell {
namespace {

using engine::Culture;
using engine::NumberText;

// Covers the space and the five control characters from tab to carriage return; wider Unicode
// spaces are not trimmed.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Only narrows the view, so the result points into the caller's text and must not outlive it.
std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// Takes off any number of parentheses of either kind without checking that they pair up: "((1,2"
// gives "1,2".
std::string_view TrimParentheses(std::string_view text) {
    const auto isParenthesis = [](char c) { return c == '(' || c == ')'; };
    while (!text.empty() && isParenthesis(text.front())) text.remove_prefix(1);
    while (!text.empty() && isParenthesis(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only; the bytes of other characters have to match exactly.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Every part between commas, empty ones included.
std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the length is npos, which takes the rest of the text. "1,,2"
        // gives "1", "" and "2", and empty text gives one empty part.
        parts.push_back(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
        if (comma == std::string_view::npos) return parts;
        start = comma + 1;
    }
}

// Exactly `count` comma-separated floats, each trimmed and read in the current culture.
template <std::size_t N>
bool ReadFloats(std::string_view text, std::array<float, N>& values) {
    const std::vector<std::string_view> parts = SplitAtCommas(text);
    // The count is checked before any number is read, so "1,2,3" is refused for two values. A
    // comma always separates here, even in a culture that uses it as the decimal mark.
    if (parts.size() != N) return false;
    for (std::size_t i = 0; i < N; ++i) {
        // A failure at a later part leaves the earlier elements already written, which is why
        // callers pass a scratch array and not their real target.
        if (!NumberText::TryParseFloat(TrimSpace(parts[i]), values[i])) return false;
    }
    return true;
}

// A vector's components: white space and then parentheses off both ends, then the floats.
template <std::size_t N>
bool ReadVector(std::string_view from, std::array<float, N>& values) {
    // White space has to go first, or a blank at the end would shield the closing parenthesis. "
    // (1, 2) " becomes "1, 2", and ReadFloats trims the blank before the 2.
    return ReadFloats(TrimParentheses(TrimSpace(from)), values);
}

// Shared body of the readers with a fallback; the type T selects the ConvertTo overload. On
// failure it returns defaultValue itself, so it does not depend on the parser leaving its target
// alone.
template <typename T>
T OrDefault(std::string_view from, T defaultValue) {
    T value = defaultValue;
    return StringExtension::ConvertTo(from, value) ? value : defaultValue;
}

}  // namespace

bool StringExtension::ConvertTo(std::string_view from, bool& to) {
    const std::string_view word = TrimSpace(from);
    // Only these two words count; "1" and "0" are refused.
    if (EqualsIgnoringCase(word, "true")) to = true;
    else if (EqualsIgnoringCase(word, "false")) to = false;
    else return false;
    return true;
}

bool StringExtension::ConvertTo(std::string_view from, std::int32_t& to) {
    return NumberText::TryParseInt32(from, to);
}
bool StringExtension::ConvertTo(std::string_view from, std::int64_t& to) {
    return NumberText::TryParseInt64(from, to);
}
bool StringExtension::ConvertTo(std::string_view from, float& to) { return NumberText::TryParseFloat(from, to); }
bool StringExtension::ConvertTo(std::string_view from, double& to) {
    return NumberText::TryParseDouble(from, to);
}

bool StringExtension::ConvertTo(std::string_view from, engine::Color& to) {
    // The prefix must stand at the very start and in capitals. "RGBA(1, 0.5, 0, 1)" loses four
    // characters and its parentheses, which leaves "1, 0.5, 0, 1" for ReadFloats.
    if (!from.starts_with("RGBA")) return HexConvertTo(from, to);
    std::array<float, 4> channels{};
    if (!ReadFloats(TrimParentheses(from.substr(4)), channels)) return false;
    to = engine::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool StringExtension::HexConvertTo(std::string_view, engine::Color&) { return false; }

bool StringExtension::ConvertTo(std::string_view from, engine::Vector2& to) {
    std::array<float, 2> components{};
    if (!ReadVector(from, components)) return false;
    to = engine::Vector2(components[0], components[1]);
    return true;
}

bool StringExtension::ConvertTo(std::string_view from, engine::Vector3& to) {
    std::array<float, 3> components{};
    if (!ReadVector(from, components)) return false;
    to = engine::Vector3(components[0], components[1], components[2]);
    return true;
}

bool StringExtension::ConvertTo(std::string_view from, engine::DateTime& to) {
    return engine::DateTime::TryParse(from, to, Culture::Current());
}

bool StringExtension::ConvertTo(std::string_view from, engine::TimeSpan& to) {
    return engine::TimeSpan::TryParse(from, to, Culture::Current());
}

bool StringExtension::ToBool(std::string_view from, bool defaultValue) { return OrDefault(from, defaultValue); }
std::int32_t StringExtension::ToInt(std::string_view from, std::int32_t defaultValue) {
    return OrDefault(from, defaultValue);
}
float StringExtension::ToFloat(std::string_view from, float defaultValue) { return OrDefault(from, defaultValue); }
std::int64_t StringExtension::ToLong(std::string_view from, std::int64_t defaultValue) {
    return OrDefault(from, defaultValue);
}
double StringExtension::ToDouble(std::string_view from, double defaultValue) {
    return OrDefault(from, defaultValue);
}
engine::Color StringExtension::ToColor(std::string_view from, engine::Color defaultValue) {
    return OrDefault(from, defaultValue);
}
engine::Vector2 StringExtension::ToVector2(std::string_view from, engine::Vector2 defaultValue) {
    return OrDefault(from, defaultValue);
}
engine::Vector3 StringExtension::ToVector3(std::string_view from, engine::Vector3 defaultValue) {
    return OrDefault(from, defaultValue);
}
engine::DateTime StringExtension::ToDateTime(std::string_view from, engine::DateTime defaultValue) {
    return OrDefault(from, defaultValue);
}
engine::TimeSpan StringExtension::ToTimeSpan(std::string_view from, engine::TimeSpan defaultValue) {
    return OrDefault(from, defaultValue);
}

std::string StringExtension::RemoveCloneSuffix(std::string_view from) {
    constexpr std::string_view suffix = "(Clone)";
    std::string result;
    result.reserve(from.size());
    for (std::size_t start = 0;;) {
        // Searches the input and not the result, so text joined by a removal is not looked at
        // again: "(Cl(Clone)one)" gives "(Clone)".
        const std::size_t found = from.find(suffix, start);
        result += from.substr(start, found == std::string_view::npos ? found : found - start);
        if (found == std::string_view::npos) return result;
        start = found + suffix.size();
    }
}

std::string StringExtension::AddTag(std::string_view text, std::string_view tagName) {
    // The text goes in unescaped, so tags already in it stay active and calls can be nested.
    return fmt::format("<{0}>{1}</{0}>", tagName, text);
}

std::string StringExtension::AddTag(std::string_view text, std::string_view tagName,
                                    std::string_view value1) {
    return fmt::format("<{0}={1}>{2}</{3}>", tagName, value1, text, tagName);
}

std::string StringExtension::AddColorTag(std::string_view text, std::string_view colorName) {
    return AddTag(text, "color", colorName);
}

// Untemplated part of ConvertToEnum, which passes the members in as 64-bit pairs. The result is
// written only on the two success paths, so a list that fails at its last name changes nothing.
bool StringExtension::ReadEnum(std::string_view from,
                               const std::vector<std::pair<std::string_view, std::int64_t>>& members,
                               bool ignoreCase, const std::string& typeName, std::int64_t& value) {
    const std::string_view text = TrimSpace(from);
    // Logs the reason and returns false, so that each failure can leave with a single return.
    const auto fail = [&](std::string_view message) {
        engine::Log::Error(fmt::format("ArgumentError: {} (StringExtension.ConvertToEnum<{}>)", message, typeName));
        return false;
    };
    if (text.empty()) return fail("the text names no member");
    // The first character alone chooses the number form. A number is not compared with the
    // members, so "7" is accepted even if no member has that value.
    if (text.front() == '-' || text.front() == '+' || (text.front() >= '0' && text.front() <= '9')) {
        // from_chars takes a minus sign but no plus sign, so the plus is dropped beforehand.
        const std::string_view digits = text.front() == '+' ? text.substr(1) : text;
        std::int64_t number = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // Besides overflow this refuses leftover characters, as in "3abc" or "1,2".
        if (error != std::errc() || end != digits.data() + digits.size()) {
            return fail(fmt::format("requested value '{}' was not found", text));
        }
        value = number;
        return true;
    }
    // Names are joined with a bitwise or: members worth 1 and 4 give 5, and a repeated name
    // changes nothing. An empty part, as after a trailing comma, is looked up like any other name.
    std::int64_t combined = 0;
    for (std::string_view part : SplitAtCommas(text)) {
        const std::string_view name = TrimSpace(part);
        bool found = false;
        for (const auto& [memberName, memberValue] : members) {
            // The first match wins, so when case is ignored the order of the members decides
            // between names that differ only in case.
            if (ignoreCase ? EqualsIgnoringCase(name, memberName) : name == memberName) {
                combined |= memberValue;
                found = true;
                break;
            }
        }
        if (!found) return fail(fmt::format("requested value '{}' was not found", name));
    }
    value = combined;
    return true;
}

}  // namespace Ridgefell
