#pragma once
// Binding and unbinding the callbacks of an event trigger (platform/ui/EventTrigger.h) by event
// type: `BindEvent` adds the callback to the first entry of that type, appending a new entry
// when there is none, and answers the id under which it was added; `UnbindEvent` removes the
// callbacks added under that id from the first entry of the type (nothing without one).
// Stateless; main thread.

#include "platform/engine/Event.h"
#include "platform/ui/EventTrigger.h"

class EventHookExtension {
public:
    using Callback = engine::Event<engine::BaseEventData*>::Listener;

    // The first entry of `type`, or null.
    static engine::EventTrigger::Entry* FindEntry(engine::EventTrigger& self, engine::EventTriggerType type);
    static engine::ListenerId BindEvent(engine::EventTrigger& self, engine::EventTriggerType type, Callback action);
    static void UnbindEvent(engine::EventTrigger& self, engine::EventTriggerType type, engine::ListenerId action);
};
