#include "platform/ui/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType type, BaseEventData& eventData) {
    // A listener may add entries: walk by index over the entries present now.
    const std::size_t count = triggers.size();
    for (std::size_t i = 0; i < count && i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke(&eventData);
}

}  // namespace engine
