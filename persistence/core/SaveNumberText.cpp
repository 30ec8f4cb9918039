#include "persistence/core/SaveNumberText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/engine/Culture.h"

namespace Ridgefell::SaveNumberText {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    if (from.empty() || from == to) return;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The general format with `digits` significant digits: upper-case exponent with a sign and at
// least two digits, as in "1E+20" and "1.5E-05".
template <typename T>
std::string General(T value, int digits, const engine::Culture& culture) {
    if (std::isnan(value)) return culture.nanSymbol;
    if (std::isinf(value)) return value < 0 ? culture.negativeInfinitySymbol : culture.positiveInfinitySymbol;
    char buffer[64];
    auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits).ptr;
    std::string text(buffer, end);
    std::size_t exponent = text.find('e');
    if (exponent != std::string::npos) {
        text[exponent] = 'E';
        std::size_t firstDigit = exponent + 2;
        if (text.size() - firstDigit < 2) text.insert(firstDigit, "0");
    }
    ReplaceAll(text, ".", "\x01");
    ReplaceAll(text, "-", culture.negativeSign);
    ReplaceAll(text, "\x01", culture.decimalSeparator);
    return text;
}

std::string_view Trimmed(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Takes a leading sign off; true when it was the negative sign.
bool TakeSign(std::string_view& text, const engine::Culture& culture) {
    if (text.starts_with(culture.negativeSign)) {
        text.remove_prefix(culture.negativeSign.size());
        return true;
    }
    if (text.starts_with(culture.positiveSign)) text.remove_prefix(culture.positiveSign.size());
    return false;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    const engine::Culture& culture = engine::Culture::Current();
    text = Trimmed(text);
    bool negative = TakeSign(text, culture);
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    std::string digits = (negative ? "-" : "") + std::string(text);
    T value{};
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

}  // namespace

std::string Invariant(std::int64_t value) { return std::to_string(value); }
std::string Invariant(float value) { return General(value, 7, engine::Culture::Invariant()); }
std::string Invariant(double value) { return General(value, 15, engine::Culture::Invariant()); }

std::string CultureLong(std::int64_t value) {
    std::string text = std::to_string(value);
    ReplaceAll(text, "-", engine::Culture::Current().negativeSign);
    return text;
}

std::string CultureDouble(double value) { return General(value, 15, engine::Culture::Current()); }

std::optional<std::int32_t> ParseInt(std::string_view text) { return ParseWhole<std::int32_t>(text); }
std::optional<std::int64_t> ParseLong(std::string_view text) { return ParseWhole<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) {
    const engine::Culture& culture = engine::Culture::Current();
    text = Trimmed(text);
    if (text == culture.nanSymbol) return std::nan("");
    if (text == culture.positiveInfinitySymbol) return HUGE_VAL;
    if (text == culture.negativeInfinitySymbol) return -HUGE_VAL;
    bool negative = TakeSign(text, culture);
    std::string plain(text);
    ReplaceAll(plain, culture.groupSeparator, "");
    ReplaceAll(plain, culture.decimalSeparator, ".");
    if (plain.empty() || !std::all_of(plain.begin(), plain.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-';
        }))
        return std::nullopt;
    double value = 0;
    auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc() || end != plain.data() + plain.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace Ridgefell::SaveNumberText
