#include "platform/engine/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace engine {
namespace {

// |value| = 0.d1d2d3... x 10^scale, with no leading or trailing zero digits; zero has no digits.
struct DecimalDigits {
    std::string digits;
    int scale = 0;
    bool negative = false;
};

// Reads the digits of a to_chars text in either notation ("123.45", "1.2345e+02").
DecimalDigits FromCharsText(std::string_view text, bool negative) {
    DecimalDigits result;
    result.negative = negative;
    int exponent = 0;
    const std::size_t e = text.find('e');
    if (e != std::string_view::npos) {
        std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                        exponent);
        text = text.substr(0, e);
    }
    const std::size_t point = text.find('.');
    int integerDigits = static_cast<int>(point == std::string_view::npos ? text.size() : point);
    for (const char c : text) {
        if (c != '.') result.digits.push_back(c);
    }
    const std::size_t firstNonZero = result.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return {std::string(), 0, negative};
    result.digits.erase(0, firstNonZero);
    integerDigits -= static_cast<int>(firstNonZero);
    result.digits.erase(result.digits.find_last_not_of('0') + 1);
    result.scale = integerDigits + exponent;
    return result;
}

// Every decimal digit of the binary value, without rounding.
DecimalDigits ExactDigits(double value) {
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    // A double is an integer times 2^(binaryExponent - 53), and 2^-k has k decimal fraction
    // digits; subnormals go down to 2^-1074.
    const int fractionDigits = std::clamp(53 - binaryExponent, 0, 1074);
    std::string buffer(static_cast<std::size_t>(fractionDigits) + 320, '\0');
    const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                   std::chars_format::fixed, fractionDigits)
                         .ptr;
    return FromCharsText(std::string_view(buffer.data(), end - buffer.data()),
                         std::signbit(value));
}

template <typename T>
DecimalDigits ShortestDigits(T value) {
    char buffer[64];
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific)
            .ptr;
    return FromCharsText(std::string_view(buffer, end - buffer), std::signbit(value));
}

// Keeps the first `count` digits, rounding the rest half away from zero.
void RoundToDigitCount(DecimalDigits& number, int count) {
    if (count < 0) {
        number.digits.clear();
        return;
    }
    if (static_cast<int>(number.digits.size()) <= count) return;
    const bool roundUp = number.digits[static_cast<std::size_t>(count)] >= '5';
    number.digits.resize(static_cast<std::size_t>(count));
    if (roundUp) {
        int i = count - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') --i;
        if (i < 0) {
            number.digits = "1";
            ++number.scale;
        } else {
            number.digits.resize(static_cast<std::size_t>(i) + 1);
            ++number.digits[static_cast<std::size_t>(i)];
        }
    }
    number.digits.erase(number.digits.find_last_not_of('0') + 1);
    if (number.digits.empty()) number.scale = 0;
}

// The digit at a position from the decimal point: 0 is the first fraction digit, -1 the units.
char DigitAt(const DecimalDigits& number, int index) {
    const int position = number.scale + index;
    return position >= 0 && position < static_cast<int>(number.digits.size())
               ? number.digits[static_cast<std::size_t>(position)]
               : '0';
}

std::string Sign(const DecimalDigits& number, const Culture& culture) {
    return number.negative ? culture.negativeSign : std::string();
}

std::string IntegerPart(const DecimalDigits& number) {
    if (number.scale <= 0) return "0";
    std::string integer;
    for (int i = -number.scale; i < 0; ++i) integer.push_back(DigitAt(number, i));
    return integer;
}

std::string FractionPart(const DecimalDigits& number, int count) {
    std::string fraction;
    for (int i = 0; i < count; ++i) fraction.push_back(DigitAt(number, i));
    return fraction;
}

// Plain notation below maxDigits integer digits and down to 0.0001, else exponent notation.
std::string GeneralLayout(const DecimalDigits& number, int maxDigits, const Culture& culture) {
    if (number.digits.empty()) return Sign(number, culture) + "0";
    std::string text = Sign(number, culture);
    const int digitCount = static_cast<int>(number.digits.size());
    if (number.scale > maxDigits || number.scale < -3) {
        text += number.digits[0];
        if (digitCount > 1) text += culture.decimalSeparator + number.digits.substr(1);
        const int exponent = number.scale - 1;
        text += 'E';
        text += exponent < 0 ? culture.negativeSign : culture.positiveSign;
        const std::string exponentDigits = std::to_string(std::abs(exponent));
        if (exponentDigits.size() < 2) text += '0';
        return text + exponentDigits;
    }
    text += IntegerPart(number);
    const int fractionDigits = digitCount - number.scale;
    if (fractionDigits > 0) text += culture.decimalSeparator + FractionPart(number, fractionDigits);
    return text;
}

// The culture's symbol for a NaN or an infinity, or nothing for a finite value.
const std::string* SpecialSymbol(double value, const Culture& culture) {
    if (std::isnan(value)) return &culture.nanSymbol;
    if (std::isinf(value)) {
        return value > 0 ? &culture.positiveInfinitySymbol : &culture.negativeInfinitySymbol;
    }
    return nullptr;
}

template <typename T>
std::string RoundTrip(T value, int minimumMaxDigits, const Culture& culture) {
    if (const std::string* symbol = SpecialSymbol(value, culture)) return *symbol;
    const DecimalDigits number = ShortestDigits(value);
    const int maxDigits = std::max(static_cast<int>(number.digits.size()), minimumMaxDigits);
    return GeneralLayout(number, maxDigits, culture);
}

// True when rounding |value| to `decimals` fraction digits meets an exact half: the lowest set
// bit of the value is worth 2^-(decimals + 1), so its decimal expansion has exactly
// decimals + 1 fraction digits and the last one is a 5.
bool IsHalfway(double value, int decimals) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biasedExponent = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    if (biasedExponent != 0) mantissa |= std::uint64_t{1} << 52;
    if (mantissa == 0) return false;
    const int lowestBit = std::max(biasedExponent, 1) - 1075 + std::countr_zero(mantissa);
    return lowestBit == -(decimals + 1);
}

// The longest fixed text of a double (309 integer digits), its point, one digit more for an
// exact half and a place in front for its carry; the fraction digits come on top.
constexpr std::size_t FixedTextRoom = 312;

// |value| in the invariant fixed form with exactly `decimals` fraction digits ("1234.57"),
// rounded half away from zero. Written into `buffer` when it has room, else into `spill`.
std::string_view FixedDigits(double value, int decimals, std::span<char> buffer,
                             std::string& spill) {
    const std::size_t room = FixedTextRoom + static_cast<std::size_t>(decimals);
    if (buffer.size() < room) {
        spill.resize(room);
        buffer = spill;
    }
    // to_chars rounds to nearest, but an exact half to even: write the half's digits
    // exactly and round them up by hand.
    const bool halfway = IsHalfway(value, decimals);
    char* const first = buffer.data() + 1;
    char* end = std::to_chars(first, buffer.data() + buffer.size(), std::fabs(value),
                              std::chars_format::fixed, halfway ? decimals + 1 : decimals)
                    .ptr;
    if (!halfway) return {first, end};
    end -= decimals > 0 ? 1 : 2;  // the 5, and the point before it when no fraction stays
    for (char* digit = end - 1;; --digit) {
        if (digit < first) {
            *digit = '1';
            return {digit, end};
        }
        if (*digit == '9') {
            *digit = '0';
        } else if (*digit != '.') {
            ++*digit;
            return {first, end};
        }
    }
}

// Where the culture's group separators fall in `digitCount` integer digits: group sizes apply
// from the right, the last one repeating; a size of 0 leaves the remaining digits ungrouped.
struct Grouping {
    std::size_t separators = 0;
    std::size_t leadingDigits = 0;  // before the first separator
};

Grouping GroupingOf(std::size_t digitCount, const std::vector<int>& groupSizes) {
    Grouping grouping{0, digitCount};
    for (std::size_t sizeIndex = 0; !groupSizes.empty();) {
        const int size = groupSizes[sizeIndex];
        if (size <= 0 || static_cast<std::size_t>(size) >= grouping.leadingDigits) break;
        grouping.leadingDigits -= static_cast<std::size_t>(size);
        ++grouping.separators;
        if (sizeIndex + 1 < groupSizes.size()) ++sizeIndex;
    }
    return grouping;
}

// The fixed form in the culture's symbols, its integer digits grouped when `grouped`.
std::string FixedForm(double value, int decimals, bool grouped, const Culture& culture) {
    if (const std::string* symbol = SpecialSymbol(value, culture)) return *symbol;
    decimals = std::max(decimals, 0);
    std::array<char, 400> buffer;
    std::string spill;
    const std::string_view digits = FixedDigits(value, decimals, buffer, spill);
    const std::size_t fractionDigits = static_cast<std::size_t>(decimals);
    const std::string_view integer =
        digits.substr(0, digits.size() - (decimals > 0 ? fractionDigits + 1 : 0));
    const std::string_view sign = std::signbit(value) ? culture.negativeSign : std::string_view();
    const Grouping grouping =
        grouped ? GroupingOf(integer.size(), culture.groupSizes) : Grouping{0, integer.size()};

    std::string text;
    text.reserve(sign.size() + integer.size() +
                 grouping.separators * culture.groupSeparator.size() +
                 (decimals > 0 ? culture.decimalSeparator.size() + fractionDigits : 0));
    text += sign;
    text += integer.substr(0, grouping.leadingDigits);
    // Groups from the left: the separator after the first digits is the one counted last.
    std::size_t next = grouping.leadingDigits;
    for (std::size_t separator = grouping.separators; separator > 0; --separator) {
        const std::size_t sizeIndex = std::min(separator, culture.groupSizes.size()) - 1;
        const auto size = static_cast<std::size_t>(culture.groupSizes[sizeIndex]);
        text += culture.groupSeparator;
        text += integer.substr(next, size);
        next += size;
    }
    if (decimals > 0) {
        text += culture.decimalSeparator;
        text += digits.substr(digits.size() - fractionDigits);
    }
    return text;
}

template <typename T>
std::string IntegerText(T value, const Culture& culture) {
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    const bool negative = value < 0;
    std::string text(negative ? culture.negativeSign : std::string_view());
    text.append(buffer + (negative ? 1 : 0), end);  // without to_chars' own minus
    return text;
}

}  // namespace

std::string NumberText::FormatGeneral(double value, int significantDigits,
                                      const Culture& culture) {
    if (significantDigits <= 0) return FormatRoundTrip(value, culture);
    if (const std::string* symbol = SpecialSymbol(value, culture)) return *symbol;
    DecimalDigits number = ExactDigits(value);
    RoundToDigitCount(number, significantDigits);
    return GeneralLayout(number, significantDigits, culture);
}

std::string NumberText::FormatRoundTrip(float value, const Culture& culture) {
    return RoundTrip(value, 7, culture);
}

std::string NumberText::FormatRoundTrip(double value, const Culture& culture) {
    return RoundTrip(value, 15, culture);
}

std::string NumberText::FormatFixed(double value, int decimals, const Culture& culture) {
    return FixedForm(value, decimals, false, culture);
}

std::string NumberText::FormatNumber(double value, int decimals, const Culture& culture) {
    return FixedForm(value, decimals, true, culture);
}

std::string NumberText::FormatInteger(std::int32_t value, const Culture& culture) {
    return IntegerText(value, culture);
}

std::string NumberText::FormatInteger(std::int64_t value, const Culture& culture) {
    return IntegerText(value, culture);
}

}  // namespace engine
