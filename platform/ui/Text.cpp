#include "platform/ui/Text.h"

#include <utf8.h>

#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

float TextGenerator::GetPreferredWidth(const std::string& text, const TextGenerationSettings& settings) const {
    const auto count = static_cast<float>(utf8::utf8to16(utf8::replace_invalid(text)).size());
    return count * static_cast<float>(settings.fontSize) * 0.5f / settings.scaleFactor;
}

void Text::ReadEditorFields(const framework::SceneFields& fields) {
    Graphic::ReadEditorFields(fields);
    fields.Read("text", text_);
    fields.Read("fontSize", fontSize_);
}

TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    return {fontSize_, 1.0f, extents};
}

}  // namespace engine
