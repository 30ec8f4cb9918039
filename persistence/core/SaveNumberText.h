#pragma once
// The number texts of the save stores, in the engine's culture number text: the SQLite tables
// hold invariant text, the settings store's long and double entries hold text in the current
// culture.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Ridgefell::SaveNumberText {

// Invariant: decimal digits, floats with 7 and doubles with 15 significant digits in the
// general form ("1.5E-05", "NaN").
std::string Invariant(std::int64_t value);
std::string Invariant(float value);
std::string Invariant(double value);

// Current culture: the decimal text of a long, the 15-digit general text of a double.
std::string CultureLong(std::int64_t value);
std::string CultureDouble(double value);

// Current culture parsers (white space around and a sign allowed; doubles also accept
// separators and an exponent). Empty when the text does not parse.
std::optional<std::int32_t> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseLong(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

}  // namespace Ridgefell::SaveNumberText
