#include "platform/script/Utf16Text.h"

#include <utf8.h>

#include <iterator>

namespace script {
namespace {

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    // Never more units than bytes: a sequence of n bytes gives at most n units, a replaced one 1.
    std::u16string units(text.size(), u'\0');
    char16_t* out = units.data();
    const char* at = text.data();
    const char* const end = at + text.size();
    std::string repaired;
    while (at != end) {
        while (at != end && IsAscii(*at)) *out++ = static_cast<char16_t>(*at++);
        // A run of non-ASCII bytes: an ASCII byte ends every UTF-8 sequence, valid or not.
        const char* const run = at;
        while (at != end && !IsAscii(*at)) ++at;
        std::string_view sequences(run, static_cast<std::size_t>(at - run));
        if (!utf8::is_valid(sequences.begin(), sequences.end())) {
            repaired.clear();
            utf8::replace_invalid(sequences.begin(), sequences.end(), std::back_inserter(repaired), kReplacement);
            sequences = repaired;
        }
        out = utf8::unchecked::utf8to16(sequences.begin(), sequences.end(), out);
    }
    units.resize(static_cast<std::size_t>(out - units.data()));
    return units;
}

std::string Utf16ToUtf8(std::u16string_view units) {
    // At most three bytes per unit; a surrogate pair takes four for its two.
    std::string text(units.size() * 3, '\0');
    char* out = text.data();
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t unit = units[i];
        if (unit < 0x80) {
            *out++ = static_cast<char>(unit);
        } else if (IsLeadSurrogate(unit) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
            out = utf8::unchecked::utf16to8(units.begin() + i, units.begin() + i + 2, out);
            ++i;
        } else {
            const bool unpaired = IsLeadSurrogate(unit) || IsTrailSurrogate(unit);
            out = utf8::unchecked::append(unpaired ? kReplacement : unit, out);
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

std::size_t FirstInvalidUtf8(std::string_view text) {
    const auto invalid = utf8::find_invalid(text.begin(), text.end());
    return invalid == text.end() ? std::string_view::npos : static_cast<std::size_t>(invalid - text.begin());
}

}  // namespace script
