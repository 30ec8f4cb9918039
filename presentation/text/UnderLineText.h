#pragma once
// Underlines every generated line of the UI text on its object with a plain bar (a child image
// per line, "underline0", "underline1", ...) and makes the whole text a button whose click
// raises `ClickEvent`. The bars are built the first frame the text has a line and rebuilt
// whenever its character count changes. Pressing dims the bars to 0.7 of their alpha; release
// restores it. Main thread; lives with its scene object; owns its bars.

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

struct UnderlineProperty {
    engine::Color _color;
    engine::Vector3 _position;
    float _width = 0.0f;
    float _height = 0.0f;
    engine::Vector2 _privot;
};

class UnderLineText : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    const std::function<void()>& ClickEvent() const { return _clickEvent; }
    void SetClickEvent(std::function<void()> clickEvent) { _clickEvent = std::move(clickEvent); }
    // The UI text of its object, found on first use.
    engine::Handle<engine::Text> Txt();
    const std::vector<engine::Handle<engine::Image>>& lines() const { return _lines; }

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    std::vector<UnderlineProperty> Measure();
    void Build(const std::vector<UnderlineProperty>& properties);
    // Every bar at `factor` times its colour's own alpha.
    void SetBarAlpha(float factor);

    engine::Handle<engine::Text> _text;
    int _curCharacterCount = 0;
    std::vector<engine::Handle<engine::Image>> _lines;
    std::vector<float> _baseAlpha;
    std::function<void()> _clickEvent;
    bool _isInitUnderline = false;
};
