#pragma once
// Pointer questions of the UI event system: is the mouse position (which follows the first
// touch on a phone) over UI on the layers "UI" or "WorldUI", over world UI alone, or over one
// given object; and re-sending a pointer event to every world-UI object under it. Each test ray
// casts anew (a new record and result list per call) and looks the layer names up at every
// call. Stateless; main thread.

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"

class PointerEventExtension {
public:
    using EventSystem = engine::EventSystem;

    static bool IsPointerOverUIObject(EventSystem& self);
    static bool IsPointerOverUIObject(EventSystem& self, const engine::SceneObject& uiObject);
    static bool IsPointerWorldUIObject(EventSystem& self);

    // Every hit on layer "WorldUI" at the record's position, in ray-cast order, receives the
    // event through `function`. Without a current event system nothing happens.
    template <class M>
    static void PassEvent(engine::PointerEventData& data, engine::EventFunction<M> function) {
        const auto current = EventSystem::current();
        if (!current) return;
        std::vector<engine::RaycastResult> results;
        current->RaycastAll(data, results);
        const int worldUi = engine::LayerMask::NameToLayer("WorldUI");
        for (const auto& result : results)
            if (result.gameObject && result.gameObject->layer() == worldUi)
                engine::ExecuteEvents::Execute(result.gameObject, data, function);
    }

private:
    // The hits at the current mouse position.
    static std::vector<engine::RaycastResult> HitsAtMouse(EventSystem& self);
};
