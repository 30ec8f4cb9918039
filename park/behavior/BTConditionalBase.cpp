/*
 * Ends the behaviour with false passed to its finish callback, leaving sub-behaviours as they are,
 * and resolves objects through GetObject, which logs a node type other than World as missing.
 */
#include "park/behavior/BTConditionalBase.h"

namespace BehaviorLogic {

void BTConditionalBase::ForceFinish() {
    if (!links_.MarkForceFinished()) return;
    if (auto behavior = Behavior()) behavior->Finish(true, false);
}

SceneObjectRef BTConditionalBase::GetObject(const ObjectParam& param) {
    auto found = GetObjectNode(param.Type, param.Param.Value());
    if (!found) links_.LogMissingObject(*this, param);
    return found;
}

SceneObjectRef BTConditionalBase::GetObjectNode(ENodeType type, std::string para) {
    return type == ENodeType::World ? GetWorldObject(std::move(para)) : SceneObjectRef();
}

}  // namespace BehaviorLogic
