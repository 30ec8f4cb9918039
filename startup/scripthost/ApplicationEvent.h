#pragma once
// The application events offered to the scripts: the frame (frame time and unscaled frame
// time, seconds), focus changes, and the teardown of the script environment, raised just
// before it is disposed. Listeners stay for the life of the process; a listener from a script
// environment that has been disposed is skipped.

#include <functional>

#include "platform/engine/Event.h"

namespace Ridgefell {

class ApplicationEvent {
public:
    ApplicationEvent() = delete;

    static void AddListener_OnUpdate(std::function<void(float, float)> listener);
    static void AddListener_OnApplicationFocus(std::function<void(bool)> listener);
    static void AddListener_OnDisposeTsEnv(std::function<void()> listener);

    static void Call_OnUpdate(float deltaTime, float unscaledDeltaTime);
    static void Call_OnApplicationFocus(bool hasFocus);
    static void Call_OnDisposeTsEnv();

private:
    static engine::Event<float, float>& SOnUpdate();
    static engine::Event<bool>& SOnApplicationFocus();
    static engine::Event<>& SOnDisposeTsEnv();
};

}  // namespace Ridgefell
