/*
 * Attaches and removes event trigger callbacks by searching the entry list for an event type. Both
 * operations work on the first entry of that type, so the id from BindEvent must be given back
 * with the same type to reach its callback.
 */
#include "foundations/ui/EventHookExtension.h"

#include <algorithm>
#include <utility>

engine::EventTrigger::Entry* EventHookExtension::FindEntry(engine::EventTrigger& self, engine::EventTriggerType type) {
    const auto found = std::find_if(self.triggers.begin(), self.triggers.end(),
                                    [&](const engine::EventTrigger::Entry& entry) { return entry.eventID == type; });
    // Points into self.triggers, so use it before entries are added or removed, which may
    // invalidate it.
    return found == self.triggers.end() ? nullptr : &*found;
}

engine::ListenerId EventHookExtension::BindEvent(engine::EventTrigger& self, engine::EventTriggerType type,
                                                 Callback action) {
    engine::EventTrigger::Entry* entry = FindEntry(self, type);
    if (!entry) {
        self.triggers.push_back({type, {}});
        entry = &self.triggers.back();
    }
    return entry->callback.AddListener(std::move(action));
}

void EventHookExtension::UnbindEvent(engine::EventTrigger& self, engine::EventTriggerType type,
                                     engine::ListenerId action) {
    if (engine::EventTrigger::Entry* entry = FindEntry(self, type)) entry->callback.RemoveListener(action);
}
