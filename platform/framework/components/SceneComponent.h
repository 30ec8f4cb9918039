#pragma once
// The framework's scene component: loads scene files (SceneFile.h) by asset name beside the
// scenes already loaded, and unloads them by name. A load is asynchronous: it runs in the
// component's next update (loads requested meanwhile wait for the one after), which raises a
// progress event (1) and the success or failure event (SceneEvents.h) through the event
// component. Loading a scene that is loaded or loading already fails at once, logged, with no
// event. Main thread only.

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"
#include "platform/framework/components/FrameworkComponent.h"
#include "platform/framework/event/GameEventArgs.h"
#include "platform/framework/event/UserData.h"

namespace framework {

class SceneComponent : public FrameworkComponent {
public:
    // False, logged, for an empty name or a scene loaded or loading already. Loads of a higher
    // priority run first.
    bool LoadScene(const std::string& sceneAssetName, int priority = 0, UserData userData = {});
    // False, logged, when the scene is not loaded.
    bool UnloadScene(const std::string& sceneAssetName);
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;
    // Loaded scenes in load order.
    std::vector<std::string> GetLoadedSceneAssetNames() const;

protected:
    void Update() override;

private:
    struct Request {
        std::string sceneAssetName;
        int priority;
        UserData userData;
        std::chrono::steady_clock::time_point requested;
    };

    void Run(const Request& request);
    void Raise(std::shared_ptr<const GameEventArgs> args);

    struct Loaded {
        std::string sceneAssetName;
        engine::Handle<engine::Scene> scene;
    };

    std::deque<Request> loading_;
    std::vector<Loaded> loaded_;
};

}  // namespace framework
