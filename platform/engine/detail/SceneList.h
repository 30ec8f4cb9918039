#pragma once
// The scene manager's state: the loaded scenes in load order, the scene of kept objects, the
// active scene and the scene being built.

#include <memory>
#include <vector>

#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"

namespace engine::detail {

struct SceneList {
    std::vector<std::shared_ptr<Scene>> loaded;
    std::shared_ptr<Scene> kept;
    Scene* active = nullptr;
    Scene* building = nullptr;
    Event<SceneLoaded> loadedEvent;

    // Loaded scenes, then the scene of kept objects.
    template <class Visit>
    void ForEach(Visit&& visit) const {
        for (std::size_t i = 0; i < loaded.size(); ++i) visit(*loaded[i]);
        if (kept) visit(*kept);
    }
};

SceneList& Scenes();

}  // namespace engine::detail
