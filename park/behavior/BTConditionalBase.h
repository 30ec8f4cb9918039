#pragma once
// The base of the park's conditional tasks: the behaviour, its node and world objects by path,
// as BTActionBase gives them; it resolves only World nodes, and its ForceFinish ends the
// behaviour alone, with revert and without force. Main thread only.

#include <string>

#include "park/behavior/ObjectParam.h"
#include "park/behavior/TaskLinks.h"
#include "platform/behavior/Task.h"

namespace BehaviorLogic {

class BTConditionalBase : public engine::ConditionalTask {
public:
    engine::Handle<BehaviorLogic::Behavior> Behavior() { return links_.FindBehavior(*this); }
    engine::Handle<BehaviorLogic::BehaviorNode> BehaviorNode() { return links_.FindBehaviorNode(*this); }

    void ForceFinish();

    SceneObjectRef GetObject(const ObjectParam& param);
    SceneObjectRef GetObjectNode(ENodeType type, std::string para);
    SceneObjectRef GetWorldObject(std::string param) { return TaskLinks::GetWorldObject(*this, param); }

    static SceneObjectRef FindSceneObject(std::string path) { return TaskLinks::FindSceneObject(path); }
    static SceneObjectRef FindRootSceneObject(std::string path) { return TaskLinks::FindRootSceneObject(path); }

private:
    TaskLinks links_;
};

}  // namespace BehaviorLogic
