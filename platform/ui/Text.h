#pragma once
// A UI text. Headless, its measure is a fixed-advance stand-in for font metrics: every UTF-16
// code unit is half the font size wide (divided by the settings' scale factor), so widths are
// exact and predictable. Main thread; lives with its scene object.
//
// Editor fields: "text" (""), "fontSize" (14), and those of Graphic.

#include <string>

#include "platform/engine/math/Vector2.h"
#include "platform/ui/Graphic.h"

namespace engine {

struct TextGenerationSettings {
    int fontSize = 14;
    float scaleFactor = 1.0f;
    Vector2 generationExtents;
};

class TextGenerator {
public:
    // The width of `text` on one line.
    float GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) const;
};

class Text : public Graphic {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    TextGenerationSettings GetGenerationSettings(const Vector2& extents) const;
    const TextGenerator& cachedTextGenerator() const { return generator_; }

private:
    std::string text_;
    int fontSize_ = 14;
    TextGenerator generator_;
};

}  // namespace engine
