/*
 * Queues scene loads by priority, runs them from the frame update and keeps the loaded scenes by
 * name. LoadScene only checks and queues a request; Update later takes it off the queue and hands
 * it to Run, which loads the file, records the scene and raises the outcome. A name thus moves
 * from the queue to the loaded list, and both lists are consulted to refuse duplicates.
 */
#include "platform/framework/components/SceneComponent.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/SceneManager.h"
#include "platform/framework/FrameworkLog.h"
#include "platform/framework/event/EventComponent.h"
#include "platform/framework/scene/SceneEvents.h"
#include "platform/framework/scenefile/SceneFile.h"

namespace framework {
bool SceneComponent::LoadScene(const std::string& sceneAssetName, int priority, UserData userData) {
    if (sceneAssetName.empty()) {
        FrameworkLog::Error("Scene asset name is invalid.");
        return false;
    }
    if (SceneIsLoaded(sceneAssetName) || SceneIsLoading(sceneAssetName)) {
        FrameworkLog::Error(fmt::format("Scene asset '{}' is already loaded or being loaded.", sceneAssetName));
        return false;
    }
    // Inserting before the first lower priority keeps the queue sorted from high to low, with
    // equal priorities in request order. With 5 and 0 queued, a new 5 goes between them and a new
    // 0 goes last.
    const auto after = std::find_if(loading_.begin(), loading_.end(),
                                    [priority](const Request& queued) { return queued.priority < priority; });
    loading_.insert(after, {sceneAssetName, priority, std::move(userData), std::chrono::steady_clock::now()});
    return true;
}

bool SceneComponent::UnloadScene(const std::string& sceneAssetName) {
    const auto found = std::find_if(loaded_.begin(), loaded_.end(),
                                    [&](const Loaded& loaded) { return loaded.sceneAssetName == sceneAssetName; });
    if (found == loaded_.end()) {
        FrameworkLog::Error(fmt::format("Scene asset '{}' is not loaded.", sceneAssetName));
        return false;
    }
    // Copied out first, because erasing the entry invalidates the iterator.
    const auto scene = found->scene;
    loaded_.erase(found);
    // The scene may be gone already, unloaded by others.
    if (scene) engine::SceneManager::UnloadScene(scene);
    return true;
}

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    return std::any_of(loaded_.begin(), loaded_.end(),
                       [&](const Loaded& loaded) { return loaded.sceneAssetName == sceneAssetName; });
}

std::vector<std::string> SceneComponent::GetLoadedSceneAssetNames() const {
    std::vector<std::string> names;
    for (const auto& loaded : loaded_) names.push_back(loaded.sceneAssetName);
    return names;
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
    return std::any_of(loading_.begin(), loading_.end(),
                       [&](const Request& request) { return request.sceneAssetName == sceneAssetName; });
}

void SceneComponent::Update() {
    // Loads requested by the handlers of these events wait for the next frame.
    for (std::size_t count = loading_.size(); count > 0 && !loading_.empty(); --count) {
        // Taken out of the queue before it runs, so the request stays valid even if a handler
        // changes the queue.
        const Request request = std::move(loading_.front());
        loading_.pop_front();
        Run(request);
    }
}

void SceneComponent::Run(const Request& request) {
    const auto scene = SceneFile::Load(request.sceneAssetName, engine::LoadSceneMode::Additive);
    if (!scene) {
        auto failure = std::make_shared<LoadSceneFailureEventArgs>();
        failure->SceneAssetName = request.sceneAssetName;
        failure->ErrorMessage = "the scene file is missing or malformed";
        failure->UserData = request.userData;
        Raise(std::move(failure));
        return;
    }
    // Recorded before the events are raised, so the scene already counts as loaded when they go
    // out.
    loaded_.push_back({request.sceneAssetName, scene});
    auto progress = std::make_shared<LoadSceneUpdateEventArgs>();
    progress->SceneAssetName = request.sceneAssetName;
    // The load has finished by now, so the single progress event reports completion.
    progress->Progress = 1.0f;
    progress->UserData = request.userData;
    Raise(std::move(progress));
    auto success = std::make_shared<LoadSceneSuccessEventArgs>();
    success->SceneAssetName = request.sceneAssetName;
    // Seconds since LoadScene was called, so the wait in the queue is included.
    success->Duration =
        std::chrono::duration<float>(std::chrono::steady_clock::now() - request.requested).count();
    success->UserData = request.userData;
    Raise(std::move(success));
}

void SceneComponent::Raise(std::shared_ptr<const GameEventArgs> args) {
    // Without an event component the event is dropped, while the load itself still stands.
    if (const auto events = GetFrameworkComponent<EventComponent>()) events->Fire(std::move(args));
}

}  // namespace framework
