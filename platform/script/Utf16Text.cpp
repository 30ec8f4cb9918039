#include "platform/script/Utf16Text.h"

#include <utf8.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <type_traits>

namespace script {
namespace {

bool IsAscii(char byte) { return static_cast<unsigned char>(byte) < 0x80; }

// The end of the run of ASCII bytes (units) from `at`, 32 bytes at a time while it can; the run
// is then copied by a plain loop, which the compiler vectorises.
template <class Unit>
const Unit* AsciiEnd(const Unit* at, const Unit* end) {
    // The bits that only non-ASCII bytes (units) set, in each 64-bit word.
    constexpr std::uint64_t kHigh = sizeof(Unit) == 1 ? 0x8080808080808080u : 0xFF80FF80FF80FF80u;
    constexpr std::ptrdiff_t kStep = 32 / sizeof(Unit);
    for (std::uint64_t words[4]; end - at >= kStep; at += kStep) {
        std::memcpy(words, at, sizeof words);
        if ((words[0] | words[1] | words[2] | words[3]) & kHigh) break;
    }
    while (at != end && static_cast<std::make_unsigned_t<Unit>>(*at) < 0x80) ++at;
    return at;
}

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

constexpr char32_t kReplacement = 0xFFFD;

}  // namespace

std::u16string Utf8ToUtf16(std::string_view text) {
    if (AsciiEnd(text.data(), text.data() + text.size()) == text.data() + text.size()) {
        return std::u16string(text.begin(), text.end());
    }
    // Never more units than bytes: a sequence of n bytes gives at most n units, a replaced one 1.
    std::u16string units(text.size(), u'\0');
    char16_t* out = units.data();
    const char* at = text.data();
    const char* const end = at + text.size();
    std::string repaired;
    while (at != end) {
        const char* const asciiEnd = AsciiEnd(at, end);
        for (; at != asciiEnd; ++at) *out++ = static_cast<unsigned char>(*at);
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
    if (AsciiEnd(units.data(), units.data() + units.size()) == units.data() + units.size()) {
        return std::string(units.begin(), units.end());
    }
    // At most three bytes per unit; a surrogate pair takes four for its two.
    std::string text(units.size() * 3, '\0');
    char* out = text.data();
    const char16_t* at = units.data();
    const char16_t* const end = at + units.size();
    while (at != end) {
        const char16_t* const asciiEnd = AsciiEnd(at, end);
        for (; at != asciiEnd; ++at) *out++ = static_cast<char>(*at);
        if (at == end) break;
        if (IsLeadSurrogate(*at) && end - at >= 2 && IsTrailSurrogate(at[1])) {
            out = utf8::unchecked::utf16to8(at, at + 2, out);
            at += 2;
        } else {
            const bool unpaired = IsLeadSurrogate(*at) || IsTrailSurrogate(*at);
            out = utf8::unchecked::append(unpaired ? kReplacement : *at, out);
            ++at;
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
