/*
 * Converts numbers to and from text through engine::NumberText. The Invariant overloads ignore the
 * current culture, while the Culture and Parse functions ask for it on each call.
 */
#include "persistence/core/SaveNumberText.h"

#include "platform/engine/NumberText.h"

namespace Ridgefell::SaveNumberText {
namespace {

using engine::Culture;
using engine::NumberText;

// Gives the three parsers one shape: the parser's success flag decides, so a failed parse yields
// nullopt and never the zero that `value` starts with.
template <typename T, typename Parser>
std::optional<T> Parsed(std::string_view text, Parser parse) {
    T value{};
    if (!parse(text, value, Culture::Current())) return std::nullopt;
    return value;
}

}  // namespace

std::string Invariant(std::int64_t value) { return NumberText::FormatInteger(value, Culture::Invariant()); }
// The argument's type picks the overload, so widening a float to double first would pass 15
// instead of 7.
std::string Invariant(float value) { return NumberText::FormatGeneral(value, 7, Culture::Invariant()); }
std::string Invariant(double value) { return NumberText::FormatGeneral(value, 15, Culture::Invariant()); }

std::string CultureLong(std::int64_t value) { return NumberText::FormatInteger(value, Culture::Current()); }
std::string CultureDouble(double value) { return NumberText::FormatGeneral(value, 15, Culture::Current()); }

std::optional<std::int32_t> ParseInt(std::string_view text) {
    return Parsed<std::int32_t>(text, NumberText::TryParseInt32);
}

std::optional<std::int64_t> ParseLong(std::string_view text) {
    return Parsed<std::int64_t>(text, NumberText::TryParseInt64);
}

// Reads under the same culture setting as CultureDouble writes, so a change of culture in between
// can alter how the text is understood.
std::optional<double> ParseDouble(std::string_view text) {
    return Parsed<double>(text, NumberText::TryParseDouble);
}

}  // namespace Ridgefell::SaveNumberText
