/*
 * Breaks a text component's content to fit its element's width, cutting words with a hyphen where
 * needed. InsertHyphens works on UTF-16 code units, builds each line greedily word by word, and
 * writes the result back as UTF-8. Its fit tests go through GetTextPreferredWidth, which leaves
 * rich text tags out of the measurement.
 */
#include "foundations/ui/TextExtension.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "foundations/text/TextEncoding.h"

namespace {

constexpr char16_t NoBreakSpace = u'\u00A0';
constexpr char16_t IdeographicSpace = u'\u3000';

// Gives one piece more than there are separators: two in a row between "a" and "b" yield "a", ""
// and "b".
std::vector<std::u16string> SplitKeepingEmpty(const std::u16string& text, char16_t separator) {
    std::vector<std::u16string> words(1);
    for (const char16_t unit : text)
        if (unit == separator) words.emplace_back();
        else words.back() += unit;
    return words;
}

}  // namespace

float TextExtension::GetTextPreferredWidth(const engine::Text& textComp, const std::u16string& content) {
    static const std::regex tags("<[^>]+>");
    const std::string stripped = std::regex_replace(Ridgefell::TextEncoding::Utf16ToUtf8(content), tags, "");
    const auto element = textComp.rectTransform();
    auto settings = textComp.GetGenerationSettings(element ? element->rect().size() : engine::Vector2::zero);
    settings.scaleFactor = 1.0f;
    return textComp.cachedTextGenerator().GetPreferredWidth(stripped, settings);
}

bool TextExtension::IsInsideRichTextTag(const std::u16string& word, int index) {
    const auto at = [&](char16_t unit) {
        const auto found = word.find(unit);
        return found == std::u16string::npos ? -1 : static_cast<int>(found);
    };
    // A missing mark counts as -1, so a word without '<' is taken as starting inside a tag: in
    // "red>Hi" index 2 is inside and index 5 is not.
    return at(u'<') <= index && at(u'>') >= index;
}

void TextExtension::InsertHyphens(engine::Text& self, int startIndent) {
    std::u16string text = Ridgefell::TextEncoding::Utf8ToUtf16(self.text());
    std::replace(text.begin(), text.end(), u' ', NoBreakSpace);
    text.insert(0, static_cast<std::size_t>(std::max(startIndent, 0)), IdeographicSpace);
    const auto element = self.rectTransform();
    const float width = element ? element->rect().width : 0.0f;
    const auto fits = [&](const std::u16string& candidate) { return GetTextPreferredWidth(self, candidate) <= width; };

    std::u16string output;
    std::u16string line;
    for (const std::u16string& word : SplitKeepingEmpty(text, NoBreakSpace)) {
        const std::u16string prefix = line + NoBreakSpace;
        if (fits(prefix + word)) {
            if (!line.empty()) line += NoBreakSpace;
            line += word;
            continue;
        }
        if (word.empty()) continue;
        bool cut = false;
        // Looks for the first prefix that no longer fits with its hyphen and keeps one unit less:
        // if 4 units fit and 5 do not, 4 stay. Where that cut would split a tag, the search moves
        // on to a longer prefix.
        for (std::size_t n = 1; n <= word.size() && !cut; ++n) {
            if (fits(prefix + word.substr(0, n) + u"-")) continue;
            const std::size_t kept = n - 1;
            if (kept == 0) break;
            if (IsInsideRichTextTag(word, static_cast<int>(kept))) continue;
            output += prefix + word.substr(0, kept) + u"-\n";
            line = word.substr(kept);
            cut = true;
        }
        if (!cut) {
            // The ordinary space gives the component a place to wrap, unlike the no-break spaces
            // inside a line.
            output += line + u" ";
            line = word;
        }
    }
    output += line;
    self.SetText(Ridgefell::TextEncoding::Utf16ToUtf8(output));
}
