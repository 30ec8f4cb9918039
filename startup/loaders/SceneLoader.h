#pragma once
// The scripts' scene loader over the framework's scene component: one set of callbacks
// (success, progress, failure) serves every load and is replaced by each LoadScene call; the
// first call subscribes to the scene events of the event component for the rest of its life
// (a new event component, after the framework restarts, is subscribed to anew). Its requests carry the
// user data "SceneLoader"; events of other requesters are ignored. Each event is logged.
// Static state for the life of the process; main thread only.

#include <functional>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/framework/event/EventComponent.h"

namespace Ridgefell {

class SceneLoader {
public:
    // Loads beside the loaded scenes. Without a scene or event component the load is logged
    // and nothing is asked.
    static void LoadScene(const std::string& scenePath, std::function<void(std::string)> success,
                          std::function<void(std::string, float)> progress,
                          std::function<void(std::string, std::string)> fail);
    // Unloads every scene the scene component reports loaded, in its order.
    static void UnloadScenes();

    static inline const std::string s_Sender = "SceneLoader";

private:
    static void RegisterEvents();

    static inline bool s_IsRegisterEvent = false;
    static inline engine::Handle<framework::EventComponent> s_Events;
    static inline std::function<void(std::string)> s_Success;
    static inline std::function<void(std::string, float)> s_Progress;
    static inline std::function<void(std::string, std::string)> s_Fail;
};

}  // namespace Ridgefell
