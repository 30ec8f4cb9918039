/*
 * Turns UTF-8 text into positioned quads. The text becomes UTF-16, each code unit gets an advance,
 * BreakLines cuts the text into ranges, and Lay aligns the kept lines and emits their vertices.
 * Populate stores Lay's result in the generator, while the preferred sizes only read its totals.
 * Text, tag flags and advances share one index, the code unit, so rich-text tags stay in the
 * arrays with no width instead of being removed.
 */
#include "platform/ui/TextGenerator.h"

#include <algorithm>
#include <cmath>
#include <utf8.h>

#include "platform/ui/RichText.h"

namespace engine {
namespace {

// The vertices, characters, lines and visible count cover only the lines kept after truncation,
// while widestLine and lineTotal cover all lines.
struct Layout {
    std::vector<UIVertex> verts;
    std::vector<UICharInfo> characters;
    std::vector<UILineInfo> lines;
    int visible = 0;
    float widestLine = 0.0f;
    int lineTotal = 0;
};

struct LineRange {
    std::size_t start;
    std::size_t end;  // one past the last code unit, its line feed included
};

// A no-break space is not included, so it gets a quad and is never a place to break.
bool DrawsNothing(char16_t unit) { return unit == u' ' || unit == u'\n'; }

// Cuts greedily into adjoining ranges that cover the whole text. There is at least one line: empty
// text gives {0, 0}, and "a" with a line feed gives {0, 2} and an empty {2, 2}.
std::vector<LineRange> BreakLines(const std::u16string& text, const std::vector<float>& advance, bool wrap, float width) {
    std::vector<LineRange> lines;
    std::size_t start = 0;
    std::size_t breakAfter = std::u16string::npos;  // the last ordinary space of the line
    float x = 0.0f;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        if (unit == u'\n') {
            lines.push_back({start, i + 1});
            start = i + 1;
            breakAfter = std::u16string::npos;
            x = 0.0f;
            continue;
        }
        // Spaces never start a new line; they hang past the edge. The test x > 0 lets a unit wider
        // than the line stand alone instead of breaking before it forever, and the small margin
        // absorbs rounding.
        if (wrap && !DrawsNothing(unit) && x > 0.0f && x + advance[i] > width + 1e-4f) {
            const bool atSpace = breakAfter != std::u16string::npos && breakAfter >= start;
            const std::size_t next = atSpace ? breakAfter + 1 : i;
            lines.push_back({start, next});
            start = next;
            x = 0.0f;
            // Units already passed since the space move to the new line, so their width is summed
            // again. With "ab cd", advances of 10 and a width of 45, the d would reach 50: the
            // line {0, 3} closes and x restarts at 10 for the c.
            for (std::size_t k = start; k < i; ++k) x += advance[k];
            breakAfter = std::u16string::npos;
        }
        x += advance[i];
        if (unit == u' ') breakAfter = i;
    }
    lines.push_back({start, text.size()});
    return lines;
}

// Trailing spaces and the line feed do not count, so they do not shift centred or right-aligned
// lines; leading spaces do count.
float LineWidth(const std::u16string& text, const std::vector<float>& advance, const LineRange& line) {
    std::size_t end = line.end;
    while (end > line.start && DrawsNothing(text[end - 1])) --end;
    float width = 0.0f;
    for (std::size_t i = line.start; i < end; ++i) width += advance[i];
    return width;
}

// Takes size, wrapping and truncation apart from the settings, so callers can try other values.
// The font must not be null; callers check it first.
Layout Lay(const std::u16string& text, const TextGenerationSettings& settings, int fontSize, bool wrap, bool truncate) {
    Layout layout;
    const float unitsPerPixel = 1.0f / settings.scaleFactor;
    const auto tag = RichTextTagUnits(text, settings.richText);
    std::vector<float> advance(text.size(), 0.0f);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!tag[i] && text[i] != u'\n')
            advance[i] = settings.font->Advance(text[i]) * static_cast<float>(fontSize) * unitsPerPixel;

    const Vector2 extents = settings.generationExtents;
    const auto lines = BreakLines(text, advance, wrap, extents.x);
    layout.lineTotal = static_cast<int>(lines.size());
    for (const auto& line : lines) layout.widestLine = std::max(layout.widestLine, LineWidth(text, advance, line));

    const float lineHeight = static_cast<float>(fontSize) * settings.lineSpacing * unitsPerPixel;
    std::size_t kept = lines.size();
    // Only whole lines are kept: a height of 50 with lines of 14 keeps 3. The margin saves a line
    // that fits exactly but divides to just under a whole number.
    if (truncate) kept = std::min(kept, static_cast<std::size_t>(std::floor(extents.y / lineHeight + 1e-4f)));
    const float blockHeight = static_cast<float>(kept) * lineHeight;
    // The anchors are numbered row by row, three to a row: MiddleRight is 5, so column 2 and row
    // 1.
    const int column = static_cast<int>(settings.textAnchor) % 3;
    const int row = static_cast<int>(settings.textAnchor) / 3;
    const float left = -settings.pivot.x * extents.x;
    // Y points up from the pivot. With a height of 100, pivot 0.5, the middle row and a block of
    // 28, top is 50 - 72 / 2 = 14, and the block runs from 14 to -14.
    const float top = (1.0f - settings.pivot.y) * extents.y - static_cast<float>(row) * (extents.y - blockHeight) / 2.0f;

    for (std::size_t k = 0; k < kept; ++k) {
        const LineRange& line = lines[k];
        const float topY = top - static_cast<float>(k) * lineHeight;
        // Columns 0, 1 and 2 shift the line by none, half or all of the free space. A line wider
        // than the extents gives a negative shift.
        float x = left + static_cast<float>(column) * (extents.x - LineWidth(text, advance, line)) / 2.0f;
        layout.lines.push_back({static_cast<int>(line.start), static_cast<int>(std::lround(lineHeight)), topY});
        for (std::size_t i = line.start; i < line.end; ++i) {
            // Tags, spaces and line feeds get a record too, so a character's index equals its code
            // unit's index.
            layout.characters.push_back({{x, topY}, advance[i]});
            if (!tag[i] && !DrawsNothing(text[i])) {
                const float right = x + advance[i];
                const float bottom = topY - lineHeight;
                layout.verts.push_back({{x, topY, 0.0f}, {255, 255, 255, 255}, {0.0f, 1.0f}});
                layout.verts.push_back({{right, topY, 0.0f}, {255, 255, 255, 255}, {1.0f, 1.0f}});
                layout.verts.push_back({{right, bottom, 0.0f}, {255, 255, 255, 255}, {1.0f, 0.0f}});
                layout.verts.push_back({{x, bottom, 0.0f}, {255, 255, 255, 255}, {0.0f, 0.0f}});
            }
            x += advance[i];
        }
        layout.visible = static_cast<int>(line.end);
    }
    return layout;
}

// Bad bytes are replaced first, because utf8to16 throws on invalid input.
std::u16string Units(const std::string& text) { return utf8::utf8to16(utf8::replace_invalid(text)); }

}  // namespace

bool TextGenerator::Populate(const std::string& text, const TextGenerationSettings& settings) {
    *this = {};
    if (!settings.font) return false;
    const auto units = Units(text);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
    int size = settings.fontSize;
    Layout layout;
    if (settings.resizeTextForBestFit) {
        // Starting from the larger bound means a maximum below the minimum tries just the minimum.
        // That size is accepted even if the text does not fit, which ends the loop; empty text
        // fits at once.
        for (size = std::max(settings.resizeTextMaxSize, settings.resizeTextMinSize);; --size) {
            layout = Lay(units, settings, size, wrap, truncate);
            const bool fitsAcross = wrap || layout.widestLine <= settings.generationExtents.x + 1e-4f;
            if ((layout.visible == static_cast<int>(units.size()) && fitsAcross) || size <= settings.resizeTextMinSize)
                break;
        }
    } else {
        layout = Lay(units, settings, size, wrap, truncate);
    }
    verts_ = std::move(layout.verts);
    characters_ = std::move(layout.characters);
    lines_ = std::move(layout.lines);
    characterCountVisible_ = layout.visible;
    fontSizeUsed_ = size;
    return true;
}

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) const {
    if (!settings.font) return 0.0f;
    return Lay(Units(text), settings, settings.fontSize, false, false).widestLine;
}

float TextGenerator::GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) const {
    if (!settings.font) return 0.0f;
    // Uses the plain font size even with best fit on, and no truncation, so lines below the
    // extents count: three lines at size 14, spacing 1 and scale 1 give 42.
    const auto layout = Lay(Units(text), settings, settings.fontSize, settings.horizontalOverflow == HorizontalWrapMode::Wrap, false);
    return static_cast<float>(layout.lineTotal) * static_cast<float>(settings.fontSize) * settings.lineSpacing / settings.scaleFactor;
}

}  // namespace engine
