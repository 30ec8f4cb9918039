#pragma once
// A visible UI element of a canvas (headless: nothing is drawn). A graphic that is a raycast
// target answers the canvas's raycaster where its rectangle covers the pointer. Its element
// (RectTransform) is added when missing. Main thread; lives with its scene object.
//
// Editor fields: "raycastTarget" (true).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class Graphic : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; }
    // The nearest canvas above (or at) the graphic; empty outside a canvas.
    Handle<Canvas> canvas() const;
    Handle<RectTransform> rectTransform() const;

    // True when the graphic covers the screen point, seen through `eventCamera` (null for an
    // overlay canvas).
    bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

protected:
    void Awake() override;

private:
    bool raycastTarget_ = true;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
};

}  // namespace engine
