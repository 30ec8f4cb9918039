/*
 * Starts scene loads and passes their events on to the caller's callbacks. LoadScene subscribes
 * when needed, stores the three callbacks and issues the request with the s_Sender mark; the event
 * handlers later pick out the events with that mark and call the stored functions. There is one
 * static set of callbacks, so a second LoadScene replaces those of the first, even for a load
 * still running.
 */
#include "startup/loaders/SceneLoader.h"

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/framework/scene/SceneEvents.h"
#include "startup/entry/GameEntry.h"

namespace Ridgefell {

void SceneLoader::LoadScene(const std::string& scenePath, std::function<void(std::string)> success,
                            std::function<void(std::string, float)> progress,
                            std::function<void(std::string, std::string)> fail) {
    if (!GameEntry::Scene() || !GameEntry::Event()) {
        engine::Log::Error("Load scene '" + scenePath + "' failure: there is no scene or event component.");
        return;
    }
    // Subscribing again on each load would run the handlers several times for one event, hence the
    // flag. An empty s_Events calls for new subscriptions, made on the current event component.
    if (!s_IsRegisterEvent || !s_Events) RegisterEvents();
    // Stored before the request, so an event raised during that call already reaches the new
    // callbacks.
    s_Success = std::move(success);
    s_Progress = std::move(progress);
    s_Fail = std::move(fail);
    GameEntry::Scene()->LoadScene(scenePath, 0, framework::UserData(s_Sender));
}

void SceneLoader::UnloadScenes() {
    const auto& scene = GameEntry::Scene();
    if (!scene) return;
    for (const auto& name : scene->GetLoadedSceneAssetNames()) scene->UnloadScene(name);
}

void SceneLoader::RegisterEvents() {
    s_IsRegisterEvent = true;
    s_Events = GameEntry::Event();
    const auto& events = s_Events;
    // The handlers capture nothing and read the static callbacks when an event arrives, so they
    // can stay subscribed from one load to the next.
    events->Subscribe<framework::LoadSceneSuccessEventArgs>([](const framework::LoadSceneSuccessEventArgs& e) {
        if (!e.UserData.Is(s_Sender)) return;
        if (s_Success) s_Success(e.SceneAssetName);
        engine::Log::Info(fmt::format("Load scene '{}' OK.", e.SceneAssetName));
    });
    events->Subscribe<framework::LoadSceneFailureEventArgs>([](const framework::LoadSceneFailureEventArgs& e) {
        if (!e.UserData.Is(s_Sender)) return;
        if (s_Fail) s_Fail(e.SceneAssetName, e.ErrorMessage);
        engine::Log::Error(
            fmt::format("Load scene '{}' failure, error message '{}'.", e.SceneAssetName, e.ErrorMessage));
    });
    events->Subscribe<framework::LoadSceneUpdateEventArgs>([](const framework::LoadSceneUpdateEventArgs& e) {
        if (!e.UserData.Is(s_Sender)) return;
        if (s_Progress) s_Progress(e.SceneAssetName, e.Progress);
        // The callback gets the progress as a fraction and the log as a percentage: 0.25 is logged
        // as 25 percent.
        engine::Log::Info(fmt::format("Load scene '{}' update, progress '{} %'.", e.SceneAssetName,
                                      engine::NumberText::FormatNumber(e.Progress * 100.0, 2)));
    });
    events->Subscribe<framework::LoadSceneDependencyAssetEventArgs>(
        [](const framework::LoadSceneDependencyAssetEventArgs& e) {
            if (!e.UserData.Is(s_Sender)) return;
            engine::Log::Info(fmt::format("Load scene '{}' dependency asset '{}', count '{}/{}'.", e.SceneAssetName,
                                          e.DependencyAssetName, e.LoadedCount, e.TotalCount));
        });
}

}  // namespace Ridgefell
