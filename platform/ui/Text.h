#pragma once
// A UI text: its content laid out by the text generator (TextGenerator.h) over its font, in its
// rectangle, with its alignment, wrapping, rich text and best fit. Its mesh is the generator's
// quads in the text's colour; `cachedTextGenerator` holds the layout of the last mesh build.
// Changing any setting marks the mesh dirty. Without a font nothing is laid out. Main thread;
// lives with its scene object.
//
// Editor fields: "text" (""), "font" (a Font asset; the built-in font), "fontSize" (14),
// "alignment" (TextAnchor number, 0 upper left), "richText" (true), "lineSpacing" (1),
// "bestFit" (false), "minSize" (10), "maxSize" (40), "horizontalOverflow" (0 wrap),
// "verticalOverflow" (0 truncate), and those of Graphic.

#include <memory>
#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextGenerator.h"

namespace engine {

class Text : public Graphic {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    // Null: the text lays out nothing.
    const std::shared_ptr<const Font>& font() const { return font_; }
    void SetFont(std::shared_ptr<const Font> font);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool richText);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing);
    bool resizeTextForBestFit() const { return bestFit_; }
    void SetResizeTextForBestFit(bool bestFit);
    int resizeTextMinSize() const { return minSize_; }
    void SetResizeTextMinSize(int size);
    int resizeTextMaxSize() const { return maxSize_; }
    void SetResizeTextMaxSize(int size);
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode);
    VerticalWrapMode verticalOverflow() const { return verticalOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode mode);

    // The settings for laying the text out in a rectangle of `extents`.
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    const TextGenerator& cachedTextGenerator() const { return generator_; }
    // The width of the text on unwrapped lines, and its height wrapped at its rectangle's width.
    float preferredWidth() const;
    float preferredHeight() const;

protected:
    // Lays `content` out in the text's rectangle into `cachedTextGenerator` and adds its quads.
    void PopulateText(const std::string& content, const TextGenerationSettings& settings, VertexHelper& vertices);
    void OnPopulateMesh(VertexHelper& vertices) override;
    Vector2 RectSize() const;

private:
    std::string text_;
    std::shared_ptr<const Font> font_ = Font::Default();
    int fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    float lineSpacing_ = 1.0f;
    bool bestFit_ = false;
    int minSize_ = 10;
    int maxSize_ = 40;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow_ = VerticalWrapMode::Truncate;
    TextGenerator generator_;
};

}  // namespace engine
