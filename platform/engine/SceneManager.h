#pragma once
// The loaded scenes. Loading builds a new scene with a function (scene files build theirs the
// same way), either alone (Single: every other scene is unloaded first, except the objects
// kept with DontDestroyOnLoad) or beside the others (Additive).

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct SceneLoaded {
    Handle<Scene> scene;
    LoadSceneMode mode;
};

class SceneManager {
public:
    // Fills a new scene. Objects created meanwhile go to it, and its components awake once
    // the whole scene is built.
    using SceneBuilder = std::function<void(Scene&)>;

    // Loads at once and returns the new scene, which becomes the active scene when loaded
    // alone or when no scene was active; then raises sceneLoaded.
    static Handle<Scene> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single,
                                   const SceneBuilder& build = {});
    // Destroys the scene's objects at once. False (with an error) when it is not loaded.
    static bool UnloadScene(const Handle<Scene>& scene);
    static bool UnloadScene(std::string_view name);

    // The scene where new objects go; null when none is loaded (the next new object then
    // creates an empty scene "Untitled").
    static Handle<Scene> GetActiveScene();
    static bool SetActiveScene(const Handle<Scene>& scene);
    static Handle<Scene> GetSceneByName(std::string_view name);
    // Loaded scenes in load order, without the scene of kept objects.
    static int sceneCount();
    static Handle<Scene> GetSceneAt(int index);

    static Event<SceneLoaded>& sceneLoaded();

private:
    friend class SceneObject;
    friend void DontDestroyOnLoad(Object& object);
    friend void ResetEngine();
    friend struct SceneWalk;

    // Where new objects go: the scene being built, else the active scene (made when missing).
    static Scene& TargetScene();
    // The scene that holds the objects kept across loads, made when missing.
    static Scene& KeptScene();
    static void UnloadAll();
};

}  // namespace engine
