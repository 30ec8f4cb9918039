/*
 * Separates markup from visible characters by flagging each UTF-16 unit that belongs to a known
 * tag. Counting and typewriter cutting both convert the UTF-8 text to units, take the flags and
 * walk the two side by side, so they agree on what a character is.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <regex>
#include <utf8.h>

namespace engine {
namespace {

bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Invalid bytes are replaced first because utf8to16 throws on them.
std::u16string ToUnits(const std::string& text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

}  // namespace

std::vector<bool> RichTextTagUnits(const std::u16string& text, bool richText) {
    std::vector<bool> tag(text.size(), false);
    if (!richText) return tag;
    static const std::regex known("/?(b|i)|(color|size)=[^>]*|/(color|size)");
    for (std::size_t at = text.find(u'<'); at != std::u16string::npos; at = text.find(u'<', at + 1)) {
        const std::size_t close = text.find(u'>', at);
        if (close == std::u16string::npos) break;
        const std::string inner = utf8::utf16to8(text.substr(at + 1, close - at - 1));
        // The whole inside must match, so "<bold>" stays text. The search then resumes one unit
        // on, which still finds the tag in "<<b>".
        if (!std::regex_match(inner, known)) continue;
        std::fill(tag.begin() + static_cast<std::ptrdiff_t>(at), tag.begin() + static_cast<std::ptrdiff_t>(close) + 1, true);
        at = close;
    }
    return tag;
}

int RichTextCharacterCount(const std::string& text) {
    const auto units = ToUnits(text);
    const auto tag = RichTextTagUnits(units, true);
    int count = 0;
    for (std::size_t i = 0; i < units.size(); ++i)
        if (!tag[i] && !IsTrailSurrogate(units[i])) ++count;
    return count;
}

std::string RichTextTypedPart(const std::string& text, int count) {
    const auto units = ToUnits(text);
    const auto tag = RichTextTagUnits(units, true);
    std::u16string shown;
    int typed = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (tag[i]) {
            shown += units[i];
            continue;
        }
        // A trail surrogate shares its lead's number, so a pair is kept or cut whole. With count
        // 1, "<b>ab</b>" becomes "<b>a</b>".
        if (!IsTrailSurrogate(units[i])) ++typed;
        if (typed <= count) shown += units[i];
    }
    return utf8::utf16to8(shown);
}

}  // namespace engine
