/*
 * Carries a text's settings into its mesh. The setters go through Change, which marks the mesh
 * dirty; the next mesh build calls OnPopulateMesh, which packs the fields into a
 * TextGenerationSettings, lets generator_ lay the content out and copies the vertices over in the
 * text's colour. The preferred sizes use the same settings but leave the last layout in generator_
 * untouched.
 */
#include "platform/ui/Text.h"

#include "platform/framework/scenefile/SceneFields.h"

namespace engine {
namespace {

// Marks the mesh dirty even when the new value equals the old one, since nothing is compared.
template <class Field>
void Change(Text& text, Field& field, Field value) {
    field = std::move(value);
    text.SetVerticesDirty();
}

}  // namespace

void Text::ReadEditorFields(const framework::SceneFields& fields) {
    Graphic::ReadEditorFields(fields);
    fields.Read("text", text_);
    // Starts out null, so font_ is replaced only when the read yields a document; otherwise the
    // earlier font stays.
    std::shared_ptr<const framework::AssetDocument> font;
    fields.Read("font", font);
    if (font) font_ = Font::FromAsset(*font);
    fields.Read("fontSize", fontSize_);
    int alignment = static_cast<int>(alignment_);
    fields.Read("alignment", alignment);
    // A number outside 0 to 8 is ignored and the alignment stays as it was; 9, for example,
    // changes nothing.
    if (alignment >= 0 && alignment <= static_cast<int>(TextAnchor::LowerRight)) alignment_ = static_cast<TextAnchor>(alignment);
    fields.Read("richText", richText_);
    fields.Read("lineSpacing", lineSpacing_);
    fields.Read("bestFit", bestFit_);
    fields.Read("minSize", minSize_);
    fields.Read("maxSize", maxSize_);
    int horizontal = static_cast<int>(horizontalOverflow_);
    fields.Read("horizontalOverflow", horizontal);
    // Unlike the alignment, an unknown number is not ignored: 1 means Overflow and any other
    // value, such as 2, means Wrap.
    horizontalOverflow_ = horizontal == 1 ? HorizontalWrapMode::Overflow : HorizontalWrapMode::Wrap;
    int vertical = static_cast<int>(verticalOverflow_);
    fields.Read("verticalOverflow", vertical);
    verticalOverflow_ = vertical == 1 ? VerticalWrapMode::Overflow : VerticalWrapMode::Truncate;
    // The reads above write the fields directly, past Change, so one mark here covers them all.
    SetVerticesDirty();
}

void Text::SetText(std::string text) { Change(*this, text_, std::move(text)); }
void Text::SetFont(std::shared_ptr<const Font> font) { Change(*this, font_, std::move(font)); }
void Text::SetFontSize(int size) { Change(*this, fontSize_, size); }
void Text::SetAlignment(TextAnchor alignment) { Change(*this, alignment_, alignment); }
void Text::SetSupportRichText(bool richText) { Change(*this, richText_, richText); }
void Text::SetLineSpacing(float spacing) { Change(*this, lineSpacing_, spacing); }
void Text::SetResizeTextForBestFit(bool bestFit) { Change(*this, bestFit_, bestFit); }
void Text::SetResizeTextMinSize(int size) { Change(*this, minSize_, size); }
void Text::SetResizeTextMaxSize(int size) { Change(*this, maxSize_, size); }
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) { Change(*this, horizontalOverflow_, mode); }
void Text::SetVerticalOverflow(VerticalWrapMode mode) { Change(*this, verticalOverflow_, mode); }

// The scale factor is left at its default of 1, and without a rectangle the pivot stays at the
// centre (0.5, 0.5).
TextGenerationSettings Text::GetGenerationSettings(const Vector2& extents) const {
    TextGenerationSettings settings;
    settings.font = font_;
    settings.fontSize = fontSize_;
    settings.lineSpacing = lineSpacing_;
    settings.richText = richText_;
    settings.textAnchor = alignment_;
    const auto element = rectTransform();
    if (element) settings.pivot = element->pivot();
    settings.generationExtents = extents;
    settings.horizontalOverflow = horizontalOverflow_;
    settings.verticalOverflow = verticalOverflow_;
    settings.resizeTextForBestFit = bestFit_;
    settings.resizeTextMinSize = minSize_;
    settings.resizeTextMaxSize = maxSize_;
    return settings;
}

Vector2 Text::RectSize() const {
    const auto element = rectTransform();
    return element ? element->rect().size() : Vector2::zero;
}

// Zero extents do no harm here, as the width is measured without wrapping. The height needs the
// real rectangle, whose width decides the line breaks.
float Text::preferredWidth() const { return generator_.GetPreferredWidth(text_, GetGenerationSettings(Vector2::zero)); }

float Text::preferredHeight() const { return generator_.GetPreferredHeight(text_, GetGenerationSettings(RectSize())); }

void Text::PopulateText(const std::string& content, const TextGenerationSettings& settings, VertexHelper& vertices) {
    if (!generator_.Populate(content, settings)) return;
    const Color32 color(this->color());
    // Copies each vertex, so the generator's own vertices stay white and only the mesh is tinted.
    for (UIVertex vertex : generator_.verts()) {
        vertex.color = color;
        vertices.AddVert(vertex);
    }
}

void Text::OnPopulateMesh(VertexHelper& vertices) { PopulateText(text_, GetGenerationSettings(RectSize()), vertices); }

}  // namespace engine
