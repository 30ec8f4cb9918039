/*
 * Keeps the process-wide list of loaded scenes and decides which scene receives new objects.
 * Loading appends a scene, runs its builder with components held back, then syncs the components
 * and raises the loaded event; unloading destroys a scene's objects before its entry leaves the
 * list. The state lives in one SceneList, where shared pointers own the scenes while `active` and
 * `building` are plain pointers into them. The scene for kept objects stays outside the loaded
 * list, so counting, lookup by name and unloading pass it by.
 */
#include "platform/engine/SceneManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/detail/SceneList.h"

namespace engine {

namespace detail {
SceneList& Scenes() {
    static SceneList instance;
    return instance;
}
}  // namespace detail

namespace {

// The name of the scene that holds the objects kept across loads.
constexpr const char* kKeptSceneName = "DontDestroyOnLoad";

// When the active scene goes, the one loaded earliest among the rest takes over: with A, B and C
// loaded and A active, removing A makes B active. Once none is left, `active` is null. The erase
// may free the scene, so `scene` is only compared afterwards, not followed.
void Remove(detail::SceneList& scenes, Scene* scene) {
    std::erase_if(scenes.loaded, [&](const auto& loaded) { return loaded.get() == scene; });
    if (scenes.active == scene)
        scenes.active = scenes.loaded.empty() ? nullptr : scenes.loaded.front().get();
}

}  // namespace

Handle<Scene> SceneManager::LoadScene(std::string name, LoadSceneMode mode,
                                      const SceneBuilder& build) {
    auto& scenes = detail::Scenes();
    // Must come before the new scene joins the list, or UnloadAll would take it too.
    if (mode == LoadSceneMode::Single) UnloadAll();
    auto scene = Scene::Create(std::move(name));
    scenes.loaded.push_back(scene);
    if (mode == LoadSceneMode::Single || !scenes.active) scenes.active = scene.get();
    if (build) {
        // Saved and put back, so that when a builder itself loads a scene additively, objects it
        // creates afterwards go to the outer scene again.
        Scene* outer = scenes.building;
        scenes.building = scene.get();
        scene->building_ = true;
        build(*scene);
        // Cleared before the sync below, which is what brings the attached components to life.
        scene->building_ = false;
        scenes.building = outer;
    }
    // Over a copy: a root may leave the scene as it awakes (DontDestroyOnLoad).
    for (const auto& root : scene->roots_.Snapshot()) root->SyncComponentsInHierarchy();
    // Raised last, so listeners find the scene listed and its components synced.
    scenes.loadedEvent.Invoke(SceneLoaded{Handle<Scene>(scene), mode});
    return Handle<Scene>(scene);
}

bool SceneManager::UnloadScene(const Handle<Scene>& scene) {
    auto& scenes = detail::Scenes();
    Scene* target = scene.get();
    const bool loaded = target && std::any_of(scenes.loaded.begin(), scenes.loaded.end(),
                                              [&](const auto& s) { return s.get() == target; });
    if (!loaded) {
        Log::Error("Cannot unload a scene that is not loaded.");
        return false;
    }
    const auto keep = scenes.loaded;  // the scene lives until its objects are gone
    target->Unload();
    // Follows Unload, so the scene is still listed, and possibly still active, while its objects
    // are destroyed.
    Remove(scenes, target);
    return true;
}

bool SceneManager::UnloadScene(std::string_view name) {
    auto scene = GetSceneByName(name);
    if (!scene) {
        Log::Error(fmt::format("Cannot unload the scene '{}': no such scene is loaded.", name));
        return false;
    }
    return UnloadScene(scene);
}

Handle<Scene> SceneManager::GetActiveScene() {
    Scene* active = detail::Scenes().active;
    return active ? Handle<Scene>::From(active) : Handle<Scene>();
}

bool SceneManager::SetActiveScene(const Handle<Scene>& scene) {
    auto& scenes = detail::Scenes();
    for (const auto& loaded : scenes.loaded) {
        if (loaded.get() != scene.get() || !loaded) continue;
        scenes.active = loaded.get();
        return true;
    }
    Log::Error("Only a loaded scene can become the active scene.");
    return false;
}

Handle<Scene> SceneManager::GetSceneByName(std::string_view name) {
    // Names need not be unique; among equals, the scene loaded first is returned.
    for (const auto& loaded : detail::Scenes().loaded)
        if (loaded->name() == name) return Handle<Scene>(loaded);
    return {};
}

int SceneManager::sceneCount() { return static_cast<int>(detail::Scenes().loaded.size()); }

Handle<Scene> SceneManager::GetSceneAt(int index) {
    const auto& loaded = detail::Scenes().loaded;
    if (index < 0 || index >= static_cast<int>(loaded.size())) {
        Log::Error(fmt::format("Scene index {} is out of range.", index));
        return {};
    }
    return Handle<Scene>(loaded[static_cast<std::size_t>(index)]);
}

Event<SceneLoaded>& SceneManager::sceneLoaded() { return detail::Scenes().loadedEvent; }

Scene& SceneManager::TargetScene() {
    auto& scenes = detail::Scenes();
    // Checked before the active scene: an additive load leaves `active` alone, yet its builder's
    // objects belong in the new scene.
    if (scenes.building) return *scenes.building;
    if (!scenes.active) {
        auto scene = Scene::Create("Untitled");
        scenes.loaded.push_back(scene);
        scenes.active = scene.get();
    }
    return *scenes.active;
}

Scene& SceneManager::KeptScene() {
    auto& scenes = detail::Scenes();
    if (!scenes.kept) scenes.kept = Scene::Create(kKeptSceneName);
    return *scenes.kept;
}

void SceneManager::UnloadAll() {
    auto& scenes = detail::Scenes();
    // A copy, because Remove erases from the real list inside the loop. It also keeps each scene
    // alive until the loop ends.
    const auto unloading = scenes.loaded;
    for (const auto& scene : unloading) {
        scene->Unload();
        Remove(scenes, scene.get());
    }
}

}  // namespace engine
