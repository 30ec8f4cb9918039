/*
 * Answers pointer questions by ray casting at the mouse position and searching the hits by layer
 * or by object. The whole hit list is searched, so a match counts wherever it stands in the list,
 * not just in first place.
 */
#include "foundations/ui/PointerEventExtension.h"

#include <algorithm>

#include "platform/engine/Input.h"

namespace {

bool AnyOnLayers(const std::vector<engine::RaycastResult>& hits, std::initializer_list<const char*> layers) {
    return std::any_of(hits.begin(), hits.end(), [&](const engine::RaycastResult& hit) {
        // The handle is tested before its layer is read, since a hit may carry no object.
        return hit.gameObject && std::any_of(layers.begin(), layers.end(), [&](const char* name) {
                   return hit.gameObject->layer() == engine::LayerMask::NameToLayer(name);
               });
    });
}

}  // namespace

std::vector<engine::RaycastResult> PointerEventExtension::HitsAtMouse(EventSystem& self) {
    engine::PointerEventData data(engine::Handle<EventSystem>::From(&self));
    const engine::Vector3 mouse = engine::Input::mousePosition();
    data.position = {mouse.x, mouse.y};
    std::vector<engine::RaycastResult> hits;
    self.RaycastAll(data, hits);
    return hits;
}

bool PointerEventExtension::IsPointerOverUIObject(EventSystem& self) {
    return AnyOnLayers(HitsAtMouse(self), {"UI", "WorldUI"});
}

bool PointerEventExtension::IsPointerWorldUIObject(EventSystem& self) { return AnyOnLayers(HitsAtMouse(self), {"WorldUI"}); }

bool PointerEventExtension::IsPointerOverUIObject(EventSystem& self, const engine::SceneObject& uiObject) {
    const auto hits = HitsAtMouse(self);
    // Compares object identity, so a hit on a child of uiObject does not count, and the layer
    // plays no part.
    return std::any_of(hits.begin(), hits.end(),
                       [&](const engine::RaycastResult& hit) { return hit.gameObject.get() == &uiObject; });
}
