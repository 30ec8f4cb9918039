#pragma once
// One stored value as SQLite returns it, and its conversion to each value kind.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace Ridgefell {

// No row and a null value are both std::monostate.
using SaveCell = std::variant<std::monostate, std::int64_t, double, std::string>;

// The invariant text in which values are written: decimal digits for whole numbers, 7
// significant digits for floats, 15 for doubles.
std::string SaveValueText(int value);
std::string SaveValueText(std::int64_t value);
std::string SaveValueText(float value);
std::string SaveValueText(double value);

// The general conversions of a stored value: numbers convert numerically (whole numbers with an
// overflow check), texts parse in the current culture. Empty when the value is null or does not
// convert.
std::optional<int> CellToInt(const SaveCell& cell);
std::optional<float> CellToFloat(const SaveCell& cell);
std::optional<double> CellToDouble(const SaveCell& cell);
std::optional<std::int64_t> CellToLong(const SaveCell& cell);
std::optional<std::string> CellToString(const SaveCell& cell);

}  // namespace Ridgefell
