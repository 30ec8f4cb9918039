#pragma once
// The rich-text markup of UI texts: the tags "<b>", "<i>", "<color=...>", "<size=...>" and their
// closings draw nothing; any other "<...>" is ordinary text. Pure functions; any thread.

#include <string>
#include <vector>

namespace engine {

// Marks the UTF-16 code units that belong to a tag (none when `richText` is off).
std::vector<bool> RichTextTagUnits(const std::u16string& text, bool richText);

// Characters (code points) of the UTF-8 text outside its tags.
int RichTextCharacterCount(const std::string& text);

// The text as a typewriter shows it after `count` characters: the first `count` characters
// outside the tags with every tag of the whole text kept in place, so the markup stays
// balanced. A count at or past the end gives the whole text.
std::string RichTextTypedPart(const std::string& text, int count);

}  // namespace engine
