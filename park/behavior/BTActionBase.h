#pragma once
// The base of the park's action tasks: the way from a task to its behaviour, its behaviour's
// node and information, and to the scene objects a task works on (area nodes asked of the
// scripts or taken from the test data, the actor, world objects by path, idle points).
// Missing components and objects are logged and give none. Main thread only; a task object
// serves one run of its tree.

#include <memory>
#include <string>

#include "park/behavior/ObjectParam.h"
#include "park/behavior/TaskLinks.h"
#include "platform/behavior/Task.h"

namespace BehaviorLogic {

class BTActionBase : public engine::ActionTask {
public:
    engine::Handle<BehaviorLogic::Behavior> Behavior() { return links_.FindBehavior(*this); }
    engine::Handle<BehaviorLogic::BehaviorNode> BehaviorNode() { return links_.FindBehaviorNode(*this); }
    // The behaviour's information; null when there is no behaviour or it has none.
    std::shared_ptr<BehaviorInfo> Info();

    // Once per task object: finishes the behaviour and its sub-behaviours, with revert and force.
    void ForceFinish();

    SceneObjectRef GetObject(const ObjectParam& param);
    SceneObjectRef GetObjectNode(ENodeType type, std::string para);
    SceneObjectRef GetNode(ENodeType type, std::string para);
    SceneObjectRef GetActor();
    SceneObjectRef GetWorldObject(std::string param) { return TaskLinks::GetWorldObject(*this, param); }
    SceneObjectRef GetIdlePoint(std::string param);

    static SceneObjectRef FindSceneObject(std::string path) { return TaskLinks::FindSceneObject(path); }
    static SceneObjectRef FindRootSceneObject(std::string path) { return TaskLinks::FindRootSceneObject(path); }

private:
    TaskLinks links_;
};

}  // namespace BehaviorLogic
