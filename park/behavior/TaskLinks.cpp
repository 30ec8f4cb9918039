/*
 * Resolves what tasks depend on. Components are searched from the task's own object and kept in
 * handles once found, while world objects are searched by path on each call. Lookups that fail
 * give an empty handle, so callers must test the result.
 */
#include "park/behavior/TaskLinks.h"

#include <fmt/format.h>

#include "platform/behavior/BehaviorTree.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

namespace BehaviorLogic {

engine::Handle<Behavior> TaskLinks::FindBehavior(const engine::Task& task) {
    // Only a found component counts as cached. After a miss the handle is still empty, so the next
    // call searches, and may log, again.
    if (behavior_) return behavior_;
    if (task.tree()) behavior_ = task.sceneObject().GetComponent<Behavior>();
    if (!behavior_) engine::Log::Error("错误,缺少Behavior组件");
    return behavior_;
}

engine::Handle<BehaviorNode> TaskLinks::FindBehaviorNode(const engine::Task& task) {
    if (node_) return node_;
    // Climbs from the task's own transform towards the root and stops at the nearest object that
    // carries the component. Without a tree there is no starting point and the loop is skipped.
    for (auto* at = task.tree() ? &task.transform() : nullptr; at && !node_; at = at->parent())
        node_ = at->sceneObject().GetComponent<BehaviorNode>();
    if (!node_) engine::Log::Error("错误,缺少BehaviorNode组件");
    return node_;
}

bool TaskLinks::MarkForceFinished() {
    if (forceFinished_) return false;
    forceFinished_ = true;
    return true;
}

SceneObjectRef TaskLinks::FindRootSceneObject(const std::string& name) {
    const auto scene = engine::SceneManager::GetActiveScene();
    if (!scene) return {};
    for (const auto& root : scene->GetRootObjects())
        if (root && root->name() == name) return root;
    return {};
}

SceneObjectRef TaskLinks::FindSceneObject(const std::string& path) {
    if (auto found = engine::SceneObject::Find(path)) return found;
    const auto slash = path.find('/');
    // A path with no slash, or with one at its very start, is compared whole with the root names.
    if (slash == std::string::npos || slash == 0) return FindRootSceneObject(path);
    const auto root = FindRootSceneObject(path.substr(0, slash));
    if (!root) return {};
    // For "Park/Gate/Door" the root is "Park" and the search below it gets "Gate/Door".
    auto* child = root->transform().Find(path.substr(slash + 1));
    return child ? engine::Handle<engine::SceneObject>::From(&child->sceneObject()) : SceneObjectRef();
}

SceneObjectRef TaskLinks::GetWorldObject(const engine::Task& task, const std::string& path) {
    auto found = FindSceneObject(path);
    if (!found) engine::Log::Error(task.comment() + fmt::format("GetWorldActorNode为空,参数:{0}", path));
    return found;
}

void TaskLinks::LogMissingObject(const engine::Task& task, const ObjectParam& param) {
    engine::Log::Error(fmt::format("行为节点为空,参数:{0},{1}", NodeTypeName(param.Type), param.Param.Value()));
    // When the component is missing, this call may log its own error first; the message below
    // still follows, with an empty tree name.
    const auto behavior = FindBehavior(task);
    const auto& tree = behavior ? behavior->TreeAsset() : nullptr;
    engine::Log::Error("行为节点为空,行为树:" + (tree ? tree->name() : std::string()));
}

}  // namespace BehaviorLogic
