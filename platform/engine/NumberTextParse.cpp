// The parsers of NumberText.

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

#include "platform/engine/NumberText.h"

namespace engine {
namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Consumes prefix from the front of text when it is there. Compared byte by byte: signs and
// separators are a byte or two, and most calls end at the first one.
bool Take(std::string_view& text, std::string_view prefix) {
    if (prefix.empty() || text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (text[i] != prefix[i]) return false;
    }
    text.remove_prefix(prefix.size());
    return true;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
    }
    return true;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return !prefix.empty() && text.size() >= prefix.size() &&
           EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// A leading sign: true when it is the culture's negative sign.
bool TakeSign(std::string_view& text, const Culture& culture) {
    // The longer sign is tried first, in case one sign starts with the other.
    const bool negativeFirst = culture.negativeSign.size() >= culture.positiveSign.size();
    if (negativeFirst && Take(text, culture.negativeSign)) return true;
    if (Take(text, culture.positiveSign)) return false;
    return !negativeFirst && Take(text, culture.negativeSign);
}

template <typename T>
bool ParseInteger(std::string_view text, T& result, const Culture& culture) {
    text = Trimmed(text);
    const bool negative = TakeSign(text, culture);
    // The digits are read unsigned so that the type's minimum, one beyond its maximum, fits.
    using Magnitude = std::make_unsigned_t<T>;
    Magnitude magnitude{};
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, magnitude);
    if (error != std::errc() || last != end) return false;
    const Magnitude limit = static_cast<Magnitude>(std::numeric_limits<T>::max()) + Magnitude{negative};
    if (magnitude > limit) return false;
    result = static_cast<T>(negative ? Magnitude{0} - magnitude : magnitude);
    return true;
}

// The culture's NaN and infinity texts, with or without a sign in front.
template <typename T>
std::optional<T> SpecialValue(std::string_view text, const Culture& culture) {
    constexpr T infinity = std::numeric_limits<T>::infinity();
    constexpr T nan = std::numeric_limits<T>::quiet_NaN();
    if (EqualsIgnoringCase(text, culture.positiveInfinitySymbol)) return infinity;
    if (EqualsIgnoringCase(text, culture.negativeInfinitySymbol)) return -infinity;
    if (EqualsIgnoringCase(text, culture.nanSymbol)) return nan;
    if (StartsWithIgnoringCase(text, culture.positiveSign)) {
        const std::string_view rest = text.substr(culture.positiveSign.size());
        if (EqualsIgnoringCase(rest, culture.positiveInfinitySymbol)) return infinity;
        if (EqualsIgnoringCase(rest, culture.nanSymbol)) return nan;
    }
    if (StartsWithIgnoringCase(text, culture.negativeSign) &&
        EqualsIgnoringCase(text.substr(culture.negativeSign.size()), culture.nanSymbol)) {
        return nan;
    }
    return std::nullopt;
}

// The number rewritten in the invariant form that from_chars reads, with its decimal
// exponent (the power of ten of its first significant digit, saturated) for range errors.
struct InvariantNumber {
    std::string text;
    bool negative = false;
    long magnitude = 0;
};

std::optional<InvariantNumber> ToInvariant(std::string_view text, const Culture& culture) {
    InvariantNumber number;
    number.negative = TakeSign(text, culture);
    long integerDigits = 0;
    long leadingFractionZeros = 0;
    bool anyDigit = false;
    bool significant = false;
    while (!text.empty()) {
        if (IsDigit(text.front())) {
            significant = significant || text.front() != '0';
            if (significant) ++integerDigits;
            number.text.push_back(text.front());
            text.remove_prefix(1);
            anyDigit = true;
        } else if (anyDigit && Take(text, culture.groupSeparator)) {
        } else {
            break;
        }
    }
    if (Take(text, culture.decimalSeparator)) {
        number.text.push_back('.');
        while (!text.empty() && IsDigit(text.front())) {
            if (!significant && text.front() == '0') ++leadingFractionZeros;
            significant = significant || text.front() != '0';
            number.text.push_back(text.front());
            text.remove_prefix(1);
            anyDigit = true;
        }
    }
    if (!anyDigit) return std::nullopt;
    long exponent = 0;
    if (!text.empty() && (text.front() == 'e' || text.front() == 'E')) {
        std::string_view afterE = text.substr(1);
        const bool negativeExponent = TakeSign(afterE, culture);
        if (afterE.empty() || !IsDigit(afterE.front())) return std::nullopt;
        number.text += negativeExponent ? "e-" : "e";
        while (!afterE.empty() && IsDigit(afterE.front())) {
            number.text.push_back(afterE.front());
            exponent = std::min(exponent * 10 + (afterE.front() - '0'), 100000000L);
            afterE.remove_prefix(1);
        }
        if (negativeExponent) exponent = -exponent;
        text = afterE;
    }
    if (!text.empty()) return std::nullopt;
    number.magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return number;
}

bool IsSymbol(const std::string& symbol, char c) { return symbol.size() == 1 && symbol[0] == c; }

bool HasInvariantNumberSymbols(const Culture& culture) {
    return IsSymbol(culture.decimalSeparator, '.') && IsSymbol(culture.groupSeparator, ',') &&
           IsSymbol(culture.negativeSign, '-') && IsSymbol(culture.positiveSign, '+');
}

// The common case without a copy: a culture with the invariant symbols and a text without
// group separators, which from_chars reads as it stands. False, result alone, for anything
// else, including values out of range.
template <typename T>
bool ReadDirectly(std::string_view text, T& result, const Culture& culture) {
    if (!HasInvariantNumberSymbols(culture)) return false;
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    // from_chars would also take a second minus and the words inf and nan.
    if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return false;
    T value{};
    const char* const end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc() || last != end) return false;
    result = negative ? -value : value;
    return true;
}

template <typename T>
bool ParseFloating(std::string_view text, T& result, const Culture& culture) {
    text = Trimmed(text);
    if (ReadDirectly(text, result, culture)) return true;
    const std::optional<InvariantNumber> number = ToInvariant(text, culture);
    if (!number) {
        const std::optional<T> special = SpecialValue<T>(text, culture);
        if (!special) return false;
        result = *special;
        return true;
    }
    T value{};
    const char* first = number->text.data();
    const auto [end, error] =
        std::from_chars(first, first + number->text.size(), value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        value = number->magnitude > 0 ? std::numeric_limits<T>::infinity() : T{0};
    } else if (error != std::errc() || end != first + number->text.size()) {
        return false;
    }
    result = number->negative ? -value : value;
    return true;
}

}  // namespace

bool NumberText::TryParseInt32(std::string_view text, std::int32_t& result,
                               const Culture& culture) {
    return ParseInteger(text, result, culture);
}

bool NumberText::TryParseInt64(std::string_view text, std::int64_t& result,
                               const Culture& culture) {
    return ParseInteger(text, result, culture);
}

bool NumberText::TryParseFloat(std::string_view text, float& result, const Culture& culture) {
    return ParseFloating(text, result, culture);
}

bool NumberText::TryParseDouble(std::string_view text, double& result, const Culture& culture) {
    return ParseFloating(text, result, culture);
}

}  // namespace engine
