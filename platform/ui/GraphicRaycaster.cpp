/*
 * Collects the graphics under the pointer from the canvas's object downwards and appends them to
 * the caller's list, front to back. The same camera serves the hit test and the distance; it is
 * null for an overlay canvas or when there is no canvas.
 */
#include "platform/ui/GraphicRaycaster.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Graphic.h"

namespace engine {

const Camera* GraphicRaycaster::eventCamera() const {
    const auto owner = canvas();
    if (!owner || owner->renderMode() == RenderMode::ScreenSpaceOverlay) return nullptr;
    return owner->worldCamera().get();
}

int GraphicRaycaster::sortOrderPriority() const {
    const auto owner = canvas();
    return owner ? owner->sortingOrder() : 0;
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera();
    std::vector<RaycastResult> hits;
    int depth = 0;
    for (const auto& graphic : sceneObject().GetComponentsInChildren<Graphic>()) {
        // Counted before the checks, so the depth reflects the place among all graphics found, not
        // among the hits. If the second of three is no raycast target, the others keep depths 1
        // and 3 and are reported as 3, 1.
        ++depth;
        if (!graphic->raycastTarget() || !graphic->isActiveAndEnabled() || !graphic->Raycast(eventData.position, camera))
            continue;
        RaycastResult hit;
        hit.gameObject = Handle<SceneObject>::From(&graphic->sceneObject());
        hit.module = Handle<BaseRaycaster>::From(this);
        hit.depth = depth;
        hit.sortingOrder = sortOrderPriority();
        hit.screenPosition = eventData.position;
        hit.worldPosition = graphic->transform().position();
        hit.distance = camera ? Vector3::Distance(camera->transform().position(), hit.worldPosition) : 0.0f;
        hits.push_back(hit);
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastResult& a, const RaycastResult& b) { return a.depth > b.depth; });
    // Only this raycaster's own hits are sorted; entries already in the list stay in front,
    // untouched.
    results.insert(results.end(), hits.begin(), hits.end());
}

}  // namespace engine
