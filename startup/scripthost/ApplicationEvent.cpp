/*
 * Holds three process-wide events and connects script listeners to them. The AddListener functions
 * wrap each listener in a check that it is still usable, and the Call functions raise the event
 * for whoever drives it.
 */
#include "startup/scripthost/ApplicationEvent.h"

#include <utility>

#include "startup/bridge/SlotCall.h"

namespace Ridgefell {
namespace {

// The check runs at every invocation, not at registration, because the script environment behind a
// listener can be disposed in between. A skipped listener stays in the event's list.
template <class... Args>
void AddLiveListener(engine::Event<Args...>& event, std::function<void(Args...)> listener) {
    event.AddListener([listener = std::move(listener)](const Args&... args) {
        if (bridge::IsUsable(listener)) listener(args...);
    });
}

}  // namespace

// The static local is created on first use, so listeners can be added before the event is ever
// raised.
engine::Event<float, float>& ApplicationEvent::SOnUpdate() {
    static engine::Event<float, float> event;
    return event;
}

engine::Event<bool>& ApplicationEvent::SOnApplicationFocus() {
    static engine::Event<bool> event;
    return event;
}

engine::Event<>& ApplicationEvent::SOnDisposeTsEnv() {
    static engine::Event<> event;
    return event;
}

void ApplicationEvent::AddListener_OnUpdate(std::function<void(float, float)> listener) {
    AddLiveListener(SOnUpdate(), std::move(listener));
}

void ApplicationEvent::AddListener_OnApplicationFocus(std::function<void(bool)> listener) {
    AddLiveListener(SOnApplicationFocus(), std::move(listener));
}

void ApplicationEvent::AddListener_OnDisposeTsEnv(std::function<void()> listener) {
    AddLiveListener(SOnDisposeTsEnv(), std::move(listener));
}

void ApplicationEvent::Call_OnUpdate(float deltaTime, float unscaledDeltaTime) {
    SOnUpdate().Invoke(deltaTime, unscaledDeltaTime);
}

void ApplicationEvent::Call_OnApplicationFocus(bool hasFocus) { SOnApplicationFocus().Invoke(hasFocus); }

void ApplicationEvent::Call_OnDisposeTsEnv() { SOnDisposeTsEnv().Invoke(); }

}  // namespace Ridgefell
