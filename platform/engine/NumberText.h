#pragma once
// Number text in a culture's conventions: the general ("G<n>"), round-trip, fixed ("F<n>")
// and grouped ("N<n>") forms, integer text, and the matching parsers. Digits are always
// ASCII; the culture supplies the separators, the signs and the NaN and infinity symbols.
//
// Rounding is decimal-correct on the exact binary value, with exact halves going away from
// zero (0.125 in "F2" is "0.13", while 1.005 is stored as 1.00499... and gives "1.00").
// Negative values keep their sign even when they round to zero ("-0", "-0.00").

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Culture.h"

namespace engine {

struct NumberText {
    // Rounded to significantDigits; plain decimal notation while the decimal exponent lies in
    // [-4, significantDigits), else a mantissa and "E+XX"/"E-XX"; no trailing zeros.
    // significantDigits <= 0 gives the round-trip form of the double.
    static std::string FormatGeneral(double value, int significantDigits,
                                     const Culture& culture = Culture::Current());
    // The shortest text that reads back as the same value, in the general layout with at
    // least 7 (float) or 15 (double) digits before exponent notation is used.
    static std::string FormatRoundTrip(float value, const Culture& culture = Culture::Current());
    static std::string FormatRoundTrip(double value, const Culture& culture = Culture::Current());
    // Exactly `decimals` fraction digits (negative counts as 0).
    static std::string FormatFixed(double value, int decimals,
                                   const Culture& culture = Culture::Current());
    // As FormatFixed, with the integer digits grouped by the culture's group sizes.
    static std::string FormatNumber(double value, int decimals,
                                    const Culture& culture = Culture::Current());
    static std::string FormatInteger(std::int32_t value,
                                     const Culture& culture = Culture::Current());
    static std::string FormatInteger(std::int64_t value,
                                     const Culture& culture = Culture::Current());

    // White space around, an optional leading sign, decimal digits; false when the text has
    // anything else or the value does not fit. result is left alone on failure.
    static bool TryParseInt32(std::string_view text, std::int32_t& result,
                              const Culture& culture = Culture::Current());
    static bool TryParseInt64(std::string_view text, std::int64_t& result,
                              const Culture& culture = Culture::Current());
    // White space around, an optional leading sign, digits with group separators, a decimal
    // separator with fraction digits, an exponent; or the culture's NaN and infinity symbols
    // (any letter case). Values beyond the type's range read as infinities, values below its
    // smallest subnormal as zero. result is left alone on failure.
    static bool TryParseFloat(std::string_view text, float& result,
                              const Culture& culture = Culture::Current());
    static bool TryParseDouble(std::string_view text, double& result,
                               const Culture& culture = Culture::Current());
};

}  // namespace engine
