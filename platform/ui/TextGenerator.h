#pragma once
// Lays out a UI text over a Font (Font.h): code units advance by the font's table, lines are
// fontSize x lineSpacing high and break at line feeds and, when wrapping, before the word that
// would cross the width (at ordinary spaces; a no-break space joins words; a word wider than a
// line is cut). Each drawn character gives one quad of four vertices (upper-left, upper-right,
// lower-right, lower-left); spaces, line breaks and rich-text tags ("<b>", "<i>",
// "<color=...>", "<size=...>" and their closings, when rich text is on) draw nothing. With
// truncation, lines below the extents are dropped. Positions are in the text's local units
// (pixels divided by the scale factor), relative to the pivot of a rectangle of the extents'
// size. Best fit tries every font size from the maximum down to the minimum until the text
// shows whole. Main thread; a generator keeps the result of its last Populate.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/UIVertex.h"

namespace engine {

enum class TextAnchor {
    UpperLeft = 0, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};
enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

struct TextGenerationSettings {
    std::shared_ptr<const Font> font = Font::Default();
    int fontSize = 14;
    float lineSpacing = 1.0f;
    bool richText = true;
    float scaleFactor = 1.0f;
    TextAnchor textAnchor = TextAnchor::UpperLeft;
    Vector2 pivot{0.5f, 0.5f};
    Vector2 generationExtents;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
};

class TextGenerator {
public:
    // Lays the text out; false (and an empty result) without a font.
    bool Populate(const std::string& text, const TextGenerationSettings& settings);

    const std::vector<UIVertex>& verts() const { return verts_; }
    const std::vector<UICharInfo>& characters() const { return characters_; }
    const std::vector<UILineInfo>& lines() const { return lines_; }
    int vertexCount() const { return static_cast<int>(verts_.size()); }
    int characterCount() const { return static_cast<int>(characters_.size()); }
    // Code units on the lines kept (all of them unless truncated).
    int characterCountVisible() const { return characterCountVisible_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int fontSizeUsedForBestFit() const { return fontSizeUsed_; }

    // The width of the widest line with no wrapping, and the height of the lines as wrapped at
    // the extents' width; neither changes the generator's result.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) const;
    float GetPreferredHeight(const std::string& text, const TextGenerationSettings& settings) const;

private:
    std::vector<UIVertex> verts_;
    std::vector<UICharInfo> characters_;
    std::vector<UILineInfo> lines_;
    int characterCountVisible_ = 0;
    int fontSizeUsed_ = 0;
};

}  // namespace engine
