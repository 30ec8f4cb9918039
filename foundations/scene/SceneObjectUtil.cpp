/*
 * Resolves a path in two stages: the engine's own lookup first, then a walk from the active
 * scene's list of roots, which is what reaches inactive objects. The fallback and the mass
 * destruction both ask for the active scene on each call and do nothing when there is none.
 */
#include "foundations/scene/SceneObjectUtil.h"

#include "platform/engine/Lifetime.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

engine::Handle<engine::SceneObject> SceneObjectUtil::FindSceneObject(std::string_view path) {
    if (auto active = engine::SceneObject::Find(path)) return active;
    const std::size_t slash = path.find('/');
    // "A/B/C" becomes root "A" and child path "B/C"; for "/A" the slash counts as part of the
    // root's name.
    if (slash == std::string_view::npos || slash == 0) return FindRootSceneObject(path);
    const auto root = FindRootSceneObject(path.substr(0, slash));
    if (!root) return {};
    engine::Transform* found = root->transform().Find(path.substr(slash + 1));
    return found ? engine::Handle<engine::SceneObject>::From(&found->sceneObject()) : engine::Handle<engine::SceneObject>{};
}

void SceneObjectUtil::DestroyAllSceneObjects() {
    const auto scene = engine::SceneManager::GetActiveScene();
    if (!scene) return;
    for (const auto& root : scene->GetRootObjects()) engine::DestroyImmediate(root);
}

engine::Handle<engine::SceneObject> SceneObjectUtil::FindRootSceneObject(std::string_view path) {
    const auto scene = engine::SceneManager::GetActiveScene();
    if (!scene) return {};
    for (const auto& root : scene->GetRootObjects())
        if (root && root->name() == path) return root;
    return {};
}

}  // namespace Ridgefell
