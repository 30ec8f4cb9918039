/*
 * Measures the generated lines of a text and lays one child image under each. Each frame compares
 * the generator's character count with the last one built; a change sends the text through
 * measuring and then building, which replaces the old bars. The bars and their original alphas are
 * kept in two parallel lists, which the press and release handlers use for dimming.
 */
#include "presentation/text/UnderLineText.h"

#include <string>

#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace {

// Maps the anchor's index to a pivot, three columns to a row: index 5 is column 2, row 1, giving
// (1, 0.5). A value outside the enum gives zero.
engine::Vector2 PivotOf(engine::TextAnchor alignment) {
    const int index = static_cast<int>(alignment);
    if (index < 0 || index > static_cast<int>(engine::TextAnchor::LowerRight)) return engine::Vector2::zero;
    const float column[] = {0.0f, 0.5f, 1.0f};
    const float row[] = {1.0f, 0.5f, 0.0f};
    return {column[index % 3], row[index / 3]};
}

}  // namespace

engine::Handle<engine::Text> UnderLineText::Txt() {
    if (!_text) _text = sceneObject().GetComponent<engine::Text>();
    return _text;
}

void UnderLineText::Start() {
    Txt();
    auto button = sceneObject().AddComponent<engine::Button>();
    // `_clickEvent` is read at the time of the click, so a handler set or replaced after the start
    // still works.
    button->onClick.AddListener([this] {
        if (_clickEvent) _clickEvent();
    });
}

void UnderLineText::Update() {
    const auto text = Txt();
    if (!text) return;
    const auto& generator = text->cachedTextGenerator();
    if (!_isInitUnderline) {
        // Until the generator has produced a line there is nothing to measure, so the first build
        // waits.
        if (generator.lineCount() < 1) return;
        _isInitUnderline = true;
    } else if (generator.characterCount() == _curCharacterCount) {
        return;
    }
    _curCharacterCount = generator.characterCount();
    Build(Measure());
}

// Needs the text to exist, which `Update` checks first.
std::vector<UnderlineProperty> UnderLineText::Measure() {
    const auto text = Txt();
    const auto& generator = text->cachedTextGenerator();
    const auto& characters = generator.characters();
    const auto& lines = generator.lines();
    const int last = static_cast<int>(characters.size()) - 1;
    std::vector<UnderlineProperty> properties;
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const int first = lines[line].startCharIdx;
        // Also covers an empty character list, where `last` is -1.
        if (first > last) break;
        int end = first;
        if (line + 1 == lines.size()) {
            end = last;
        } else {
            // The cursor moves right along a line, so a fall in x marks the next one: with x at 0,
            // 10, 20, 0 the line ends at the third character and is 20 wide.
            while (end < last && characters[static_cast<std::size_t>(end) + 1].cursorPos.x >= characters[static_cast<std::size_t>(end)].cursorPos.x)
                ++end;
        }
        const auto& start = characters[static_cast<std::size_t>(first)].cursorPos;
        UnderlineProperty property;
        property._color = text->color();
        // A tenth of the font size in whole units, at least 1: size 24 gives 2 and size 8 gives 1.
        const int height = text->fontSize() / 10;
        property._height = static_cast<float>(height == 0 ? 1 : height);
        property._width = characters[static_cast<std::size_t>(end)].cursorPos.x - start.x;
        property._position = {start.x, start.y - static_cast<float>(lines[line].height), 0.0f};
        property._privot = PivotOf(text->alignment());
        properties.push_back(property);
    }
    return properties;
}

void UnderLineText::Build(const std::vector<UnderlineProperty>& properties) {
    // Removes every child of this object, not just bars, so other content must not be placed under
    // it. Going backwards keeps the remaining indices valid.
    for (int i = transform().childCount() - 1; i >= 0; --i) engine::Destroy(transform().GetChild(i)->sceneObject());
    _lines.clear();
    _baseAlpha.clear();
    const auto self = sceneObject().GetComponent<engine::RectTransform>();
    const engine::Rect area = self ? self->rect() : engine::Rect{};
    const int column = static_cast<int>(Txt()->alignment()) % 3;
    for (std::size_t i = 0; i < properties.size(); ++i) {
        const auto& property = properties[i];
        auto bar = engine::SceneObject::Create("underline" + std::to_string(i));
        bar->transform().SetParent(&transform(), false);
        auto element = bar->AddComponent<engine::RectTransform>();
        element->SetPivot(property._privot);
        element->SetSizeDelta({static_cast<float>(static_cast<int>(property._width)), static_cast<float>(static_cast<int>(property._height))});
        // The x must match the bar's pivot: the left edge, the middle or the right edge. A line
        // starting at 10 and 40 wide gives 50 when right-aligned.
        const float x = column == 1 ? 0.0f : column == 2 ? property._position.x + property._width : property._position.x;
        // Subtracting the rectangle's centre turns local coordinates into an offset from that
        // centre.
        element->SetAnchoredPosition(engine::Vector2{x, property._position.y} - area.center());
        auto image = bar->AddComponent<engine::Image>();
        image->SetColor(property._color);
        image->SetRaycastTarget(false);
        _lines.push_back(image);
        _baseAlpha.push_back(property._color.a);
    }
}

void UnderLineText::SetBarAlpha(float factor) {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (!_lines[i]) continue;
        engine::Color color = _lines[i]->color();
        // Works from the stored alpha, so repeated presses do not add up: 0.8 dims to 0.56 and
        // returns to 0.8.
        color.a = _baseAlpha[i] * factor;
        _lines[i]->SetColor(color);
    }
}

void UnderLineText::OnPointerDown(engine::PointerEventData&) { SetBarAlpha(0.7f); }

void UnderLineText::OnPointerUp(engine::PointerEventData&) { SetBarAlpha(1.0f); }
