#pragma once
// What the park's task bases share: a task's way to its behaviour and its behaviour's node
// (found on the task's object and cached), the once-only force flag, the world lookups by
// path and the missing-node log. Main thread only.

#include <string>

#include "park/behavior/Behavior.h"
#include "park/behavior/BehaviorNode.h"
#include "park/behavior/ObjectParam.h"
#include "platform/behavior/Task.h"

namespace BehaviorLogic {

class TaskLinks {
public:
    // The Behavior on the task's object, cached; none (logged) when missing.
    engine::Handle<BehaviorLogic::Behavior> FindBehavior(const engine::Task& task);
    // The BehaviorNode on the task's object or its ancestors, cached; none (logged) when missing.
    engine::Handle<BehaviorLogic::BehaviorNode> FindBehaviorNode(const engine::Task& task);
    // True the first time only.
    bool MarkForceFinished();

    // Where a world path leads: the engine's find, else a root name or "root/child path"
    // searched among the active scene's roots, inactive objects included.
    static SceneObjectRef FindSceneObject(const std::string& path);
    // The first root object of the active scene with exactly that name, active or not.
    static SceneObjectRef FindRootSceneObject(const std::string& name);
    // The world object at a path, logging the task's comment and the path when there is none.
    static SceneObjectRef GetWorldObject(const engine::Task& task, const std::string& path);
    // Logs the two missing-node messages of GetObject.
    void LogMissingObject(const engine::Task& task, const ObjectParam& param);

private:
    engine::Handle<BehaviorLogic::Behavior> behavior_;
    engine::Handle<BehaviorLogic::BehaviorNode> node_;
    bool forceFinished_ = false;
};

}  // namespace BehaviorLogic
