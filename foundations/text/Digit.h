#pragma once
// Big-number display text (12.3M, 4.5亿): the number divided by the largest unit of a table
// that is not above its magnitude, in the current culture's grouped number form, with the
// unit's symbol behind it. Tables are in ascending order of place and start with the empty
// unit.

#include <span>
#include <string>
#include <vector>

struct Digit {
    std::string name;
    std::string symbol;
    int place = 0;
    double unit = 1;  // 10 to the power place

    // A unit whose symbol is its name.
    Digit(std::string name, int place);
    Digit(std::string name, std::string symbol, int place);

    // English short-scale units from million (M) to vigintillion (v); no thousands.
    static const std::vector<Digit> DIGITS_EN;
    // Simplified and traditional Chinese myriad units, 万 (萬) to 极 (極).
    static const std::vector<Digit> DIGITS_CN;
    static const std::vector<Digit> DIGITS_CT;
    static const std::vector<Digit>& DIGITS() { return DIGITS_EN; }

    // Row 0 is written with 0 decimals, other rows with 1 and capped just below the next
    // unit (999 950 000 gives 999.9M); beyond the last unit the number is written uncapped with
    // 0 decimals. `pointNum` is accepted for the scripts' calls and does not change the text.
    // An empty table is a misuse and raises std::out_of_range.
    static std::string Format(double value, int pointNum = 3);
    static std::string Format(double value, std::span<const Digit> digits, int pointNum = 3);
};

// Digit.Format as an operation on a double.
struct DoubleExtension {
    static std::string ToBigNumber(double self) { return Digit::Format(self, Digit::DIGITS_EN); }
    static std::string ToBigNumber(double self, std::span<const Digit> digits) {
        return Digit::Format(self, digits);
    }
};
