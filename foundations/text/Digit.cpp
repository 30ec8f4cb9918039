/*
 * Holds the unit tables and shortens a number by scanning a table upwards for the first row whose
 * successor exceeds the magnitude. The tables are globals built at start-up, so initialisers of
 * globals in other files must not rely on them.
 */
#include "foundations/text/Digit.h"

#include <cmath>
#include <stdexcept>

#include "platform/engine/NumberText.h"

namespace {

// A myriad table: the empty unit, then one unit per step of ten thousand.
std::vector<Digit> MyriadTable(std::initializer_list<const char*> names) {
    // Places run 4, 8, 12 and so on, so twelve names end at 10 to the power 48.
    std::vector<Digit> table{Digit("", 0)};
    int place = 4;
    for (const char* name : names) {
        table.emplace_back(name, place);
        place += 4;
    }
    return table;
}

}  // namespace

Digit::Digit(std::string name, int place) : Digit(name, name, place) {}

Digit::Digit(std::string name, std::string symbol, int place)
    : name(std::move(name)), symbol(std::move(symbol)), place(place), unit(std::pow(10.0, place)) {}

const std::vector<Digit> Digit::DIGITS_EN{
    {"", "", 0},
    {"Million", "M", 6},
    {"Billion", "B", 9},
    {"trillion", "t", 12},
    {"quadrillion", "q", 15},
    {"Quintillion", "Q", 18},
    {"sextillion", "s", 21},
    {"Septillion", "S", 24},
    {"octillion", "o", 27},
    {"nonillion", "n", 30},
    {"decillion", "d", 33},
    {"Undecillion", "U", 36},
    {"Duodecillion", "D", 39},
    {"Tredecillion", "T", 42},
    {"Quattuordecillion", "Qt", 45},
    {"Quindecillion", "Qd", 48},
    {"Sexdecillion", "Sd", 51},
    {"Septendecillion", "St", 54},
    {"Octodecillion", "O", 57},
    {"Novemdecillion", "N", 60},
    {"vigintillion", "v", 63},
};

const std::vector<Digit> Digit::DIGITS_CN =
    MyriadTable({"万", "亿", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "极"});
const std::vector<Digit> Digit::DIGITS_CT =
    MyriadTable({"萬", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "極"});

std::string Digit::Format(double value, int pointNum) { return Format(value, DIGITS_EN, pointNum); }

std::string Digit::Format(double value, std::span<const Digit> digits, int /*pointNum*/) {
    if (digits.empty()) throw std::out_of_range("Digit.Format: the unit table is empty");
    const double magnitude = std::fabs(value);
    // 12 345 678 is not below a million but is below a billion, so it stops at row 1 and shows as
    // 12.3M.
    for (std::size_t i = 0; i + 1 < digits.size(); ++i) {
        if (magnitude < digits[i + 1].unit) {
            // Between neighbouring English units the cap is 1000 - 0.1 = 999.9, between myriad
            // units 9999.9; without it, rounding could show 1,000.0M.
            const double cap = digits[i + 1].unit / digits[i].unit - 0.1;
            const double shown = std::min(value / digits[i].unit, cap);
            return engine::NumberText::FormatNumber(shown, i == 0 ? 0 : 1) + digits[i].symbol;
        }
    }
    // Reached past the last unit, with a one-row table, and for NaN, which compares false with
    // every unit.
    const Digit& last = digits.back();
    return engine::NumberText::FormatNumber(value / last.unit, 0) + last.symbol;
}
