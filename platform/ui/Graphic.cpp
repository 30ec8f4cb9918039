/*
 * Keeps a UI element's mesh up to date and decides whether a screen point hits it. Changes only
 * mark the mesh dirty; Rebuild then lets OnPopulateMesh fill a fresh VertexHelper and stores the
 * result. Hit testing is separate from the mesh and works from the element's rectangle and the
 * raycast filters on the way up the hierarchy.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransformUtility.h"

namespace engine {

void Graphic::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("raycastTarget", raycastTarget_); }

void Graphic::Awake() {
    if (!sceneObject().GetComponent<RectTransform>()) sceneObject().AddComponent<RectTransform>();
}

void Graphic::SetColor(const Color& color) {
    color_ = color;
    // The colour is stored in each vertex, so a new one shows only after the mesh is built again.
    SetVerticesDirty();
}

Handle<Canvas> Graphic::canvas() const { return sceneObject().GetComponentInParent<Canvas>(); }

Handle<RectTransform> Graphic::rectTransform() const { return sceneObject().GetComponent<RectTransform>(); }

bool Graphic::Raycast(const Vector2& screenPoint, const Camera* eventCamera) const {
    const auto element = rectTransform();
    if (!element || !RectTransformUtility::RectangleContainsScreenPoint(*element, screenPoint, eventCamera)) return false;
    for (const Transform* node = &transform(); node; node = node->parent()) {
        bool lastNode = false;
        for (const auto& component : node->sceneObject().GetComponents<Component>()) {
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component.get());
            // A filter that is not running neither blocks the point nor ends the walk.
            if (!filter || !component->isActiveAndEnabled()) continue;
            // A group that ignores its parents ends the walk after this object. The object's
            // remaining filters are still asked, but no filter of any kind above it is.
            if (const auto* group = dynamic_cast<const CanvasGroup*>(filter); group && group->ignoreParentGroups())
                lastNode = true;
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera)) return false;
        }
        if (lastNode) break;
    }
    return true;
}

void Graphic::Rebuild() {
    if (!verticesDirty_) return;
    // Cleared before the mesh is filled, so that a SetVerticesDirty call made during
    // OnPopulateMesh survives and leads to another build.
    verticesDirty_ = false;
    VertexHelper vertices;
    OnPopulateMesh(vertices);
    mesh_ = vertices.verts();
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    const auto element = rectTransform();
    if (!element) return;
    const Rect area = element->rect();
    const Color32 color(color_);
    // Corners run upper left, upper right, lower right, lower left, with y pointing up and texture
    // coordinate (0, 0) at the lower left. A 100 by 100 element with a centred pivot starts at
    // (-50, 50).
    vertices.AddUIVertexQuad({UIVertex{{area.xMin(), area.yMax(), 0.0f}, color, {0.0f, 1.0f}},
                              UIVertex{{area.xMax(), area.yMax(), 0.0f}, color, {1.0f, 1.0f}},
                              UIVertex{{area.xMax(), area.yMin(), 0.0f}, color, {1.0f, 0.0f}},
                              UIVertex{{area.xMin(), area.yMin(), 0.0f}, color, {0.0f, 0.0f}}});
}

}  // namespace engine
