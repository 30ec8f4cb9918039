#pragma once
// Delivers one event to the handlers of a scene object: every running component of the object
// that implements the handler interface is called, in component order (the list is taken
// before the first call, so a handler may add or remove components). Main thread.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/EventData.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

template <class Handler>
using EventFunction = void (*)(Handler& handler, BaseEventData& eventData);

class ExecuteEvents {
public:
    ExecuteEvents() = delete;

    static void pointerEnterHandler(IPointerEnterHandler& handler, BaseEventData& eventData);
    static void pointerExitHandler(IPointerExitHandler& handler, BaseEventData& eventData);
    static void pointerDownHandler(IPointerDownHandler& handler, BaseEventData& eventData);
    static void pointerUpHandler(IPointerUpHandler& handler, BaseEventData& eventData);
    static void pointerClickHandler(IPointerClickHandler& handler, BaseEventData& eventData);
    static void beginDragHandler(IBeginDragHandler& handler, BaseEventData& eventData);
    static void dragHandler(IDragHandler& handler, BaseEventData& eventData);
    static void endDragHandler(IEndDragHandler& handler, BaseEventData& eventData);

    // Calls `function` on each handler of `target`; false when it has none (or is gone).
    template <class Handler>
    static bool Execute(const Handle<SceneObject>& target, BaseEventData& eventData, EventFunction<Handler> function) {
        if (!target) return false;
        std::vector<Handle<Component>> handlers;
        for (auto& component : target->GetComponents<Component>())
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) handlers.push_back(component);
        for (auto& component : handlers)
            if (component) function(dynamic_cast<Handler&>(*component), eventData);
        return !handlers.empty();
    }

    // The object itself or its nearest parent that handles the event; empty when none does.
    template <class Handler>
    static Handle<SceneObject> GetEventHandler(const Handle<SceneObject>& target) {
        for (Transform* at = target ? &target->transform() : nullptr; at; at = at->parent()) {
            const auto object = Handle<SceneObject>::From(&at->sceneObject());
            if (CanHandleEvent<Handler>(object)) return object;
        }
        return {};
    }

    // Executes on GetEventHandler's object and answers it.
    template <class Handler>
    static Handle<SceneObject> ExecuteHierarchy(const Handle<SceneObject>& target, BaseEventData& eventData,
                                                EventFunction<Handler> function) {
        const auto handler = GetEventHandler<Handler>(target);
        Execute(handler, eventData, function);
        return handler;
    }

    template <class Handler>
    static bool CanHandleEvent(const Handle<SceneObject>& target) {
        if (!target) return false;
        for (auto& component : target->GetComponents<Component>())
            if (component->isActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return true;
        return false;
    }
};

}  // namespace engine
