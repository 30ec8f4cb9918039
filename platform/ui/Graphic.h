#pragma once
// A visible UI element of a canvas (headless: nothing is drawn, but its mesh is built as it
// would be). A graphic that is a raycast target answers the canvas's raycaster where its
// rectangle covers the pointer and every raycast filter (RaycastFilter.h) from its object up
// lets the point through. Its mesh is built again in the late update after its vertices were
// marked dirty (or at once by Rebuild); subclasses fill it in OnPopulateMesh. Its element
// (RectTransform) is added when missing. Main thread; lives with its scene object.
//
// Editor fields: "raycastTarget" (true).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIVertex.h"
#include "platform/ui/VertexHelper.h"

namespace engine {

class Graphic : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }
    const Color& color() const { return color_; }
    void SetColor(const Color& color);
    // The nearest canvas above (or at) the graphic; empty outside a canvas.
    Handle<Canvas> canvas() const;
    Handle<RectTransform> rectTransform() const;

    // True when the graphic covers the screen point, seen through `eventCamera` (null for an
    // overlay canvas), and the raycast filters let it through.
    bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // Marks the mesh for building again.
    virtual void SetVerticesDirty() { verticesDirty_ = true; }
    // Builds the mesh now when it is marked dirty.
    void Rebuild();
    // The mesh of the last build.
    const std::vector<UIVertex>& mesh() const { return mesh_; }

protected:
    void Awake() override;
    void LateUpdate() override { Rebuild(); }
    // Fills the mesh; a plain graphic is one quad over its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);

private:
    bool raycastTarget_ = true;
    Color color_{1.0f, 1.0f, 1.0f, 1.0f};
    bool verticesDirty_ = true;
    std::vector<UIVertex> mesh_;
};

}  // namespace engine
