/*
 * Converts saved values both ways: SaveValueText writes numbers as invariant text, and the CellTo
 * functions turn a stored cell back into the type asked for. Whole-number targets go through
 * WholeFrom and real ones through RealFrom, which test the cell's alternatives in turn. An empty
 * result leaves the fallback to the caller.
 */
#include "persistence/sqlite/SaveCell.h"

#include <cmath>
#include <limits>

#include "persistence/core/SaveNumberText.h"

namespace Ridgefell {
namespace {

template <typename T>
std::optional<T> WholeFrom(const SaveCell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) {
        if (*number < std::numeric_limits<T>::min() || *number > std::numeric_limits<T>::max()) return std::nullopt;
        return static_cast<T>(*number);
    }
    if (const auto* real = std::get_if<double>(&cell)) {
        // 2.5 becomes 2 and 3.5 becomes 4. The upper bound is the negated minimum, exclusive,
        // because the largest 64-bit integer has no exact double; for int that means below
        // 2147483648. Not-a-number fails the comparison and gives an empty result.
        double rounded = std::nearbyint(*real);  // halves to even
        if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
              rounded < -static_cast<double>(std::numeric_limits<T>::min())))
            return std::nullopt;
        return static_cast<T>(rounded);
    }
    if (const auto* text = std::get_if<std::string>(&cell)) {
        auto parsed = SaveNumberText::ParseLong(*text);
        if (!parsed) return std::nullopt;
        // Goes round once more as an integer cell to get the same range check: a parsed 3000000000
        // is empty for int.
        return WholeFrom<T>(SaveCell(*parsed));
    }
    return std::nullopt;
}

std::optional<double> RealFrom(const SaveCell& cell) {
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return static_cast<double>(*number);
    if (const auto* real = std::get_if<double>(&cell)) return *real;
    if (const auto* text = std::get_if<std::string>(&cell)) return SaveNumberText::ParseDouble(*text);
    return std::nullopt;
}

}  // namespace

std::string SaveValueText(int value) { return SaveNumberText::Invariant(static_cast<std::int64_t>(value)); }
std::string SaveValueText(std::int64_t value) { return SaveNumberText::Invariant(value); }
std::string SaveValueText(float value) { return SaveNumberText::Invariant(value); }
std::string SaveValueText(double value) { return SaveNumberText::Invariant(value); }

std::optional<int> CellToInt(const SaveCell& cell) { return WholeFrom<int>(cell); }
std::optional<std::int64_t> CellToLong(const SaveCell& cell) { return WholeFrom<std::int64_t>(cell); }

std::optional<float> CellToFloat(const SaveCell& cell) {
    auto value = RealFrom(cell);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<double> CellToDouble(const SaveCell& cell) { return RealFrom(cell); }

std::optional<std::string> CellToString(const SaveCell& cell) {
    // Numbers become culture text here, not the invariant text of SaveValueText.
    if (const auto* number = std::get_if<std::int64_t>(&cell)) return SaveNumberText::CultureLong(*number);
    if (const auto* real = std::get_if<double>(&cell)) return SaveNumberText::CultureDouble(*real);
    if (const auto* text = std::get_if<std::string>(&cell)) return *text;
    return std::nullopt;
}

}  // namespace Ridgefell
