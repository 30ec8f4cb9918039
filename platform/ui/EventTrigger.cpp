#include "platform/ui/EventTrigger.h"

#include "platform/engine/SceneObject.h"

namespace engine {

void EventTrigger::AddEntry(SceneObject& object, EventTriggerType type, Event<BaseEventData*>::Listener listener) {
    auto trigger = object.GetComponent<EventTrigger>();
    if (!trigger) trigger = object.AddComponent<EventTrigger>();
    Entry entry;
    entry.eventID = type;
    entry.callback.AddListener(std::move(listener));
    trigger->triggers.push_back(std::move(entry));
}

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // A listener may add entries: walk by index over the entries present now.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(&eventData);
}

}  // namespace engine
