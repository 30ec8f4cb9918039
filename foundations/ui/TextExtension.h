#pragma once
// Re-flows a UI text so that it fits the width of its element: spaces become no-break spaces
// (words stay together), and a word that does not fit is cut with a hyphen and a line break
// after its last character that still fits, never inside its first rich-text tag. Widths are
// the text's preferred widths without rich-text tags. Characters are UTF-16 code units.
// Stateless; main thread.

#include <string>

#include "platform/ui/Text.h"

class TextExtension {
public:
    // Rewrites `self`'s text, indented by `startIndent` ideographic spaces (none when <= 0).
    // A word whose every overflowing cut lies inside its first tag starts a new line whole.
    static void InsertHyphens(engine::Text& self, int startIndent);

private:
    static float GetTextPreferredWidth(const engine::Text& textComp, const std::u16string& content);
    static bool IsInsideRichTextTag(const std::u16string& word, int index);
};
