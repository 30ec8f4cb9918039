/*
 * Turns a task's object parameter into a scene object. GetObject passes the type and value to
 * GetObjectNode, which picks the getter for that type, and most getters read the information of
 * the task's behaviour. In test mode nodes and idle points come from the test data instead of the
 * scripts or the behaviour's own list.
 */
#include "park/behavior/BTActionBase.h"

#include "platform/engine/Log.h"
#include "startup/bridge/TSBridge.h"

namespace BehaviorLogic {

void BTActionBase::ForceFinish() {
    // Stops repeated calls here; a second one would reach Behavior::EndRun, which logs a repeated
    // finish.
    if (!links_.MarkForceFinished()) return;
    if (auto behavior = Behavior()) behavior->ForceFinish();
}

std::shared_ptr<BehaviorInfo> BTActionBase::Info() {
    const auto behavior = Behavior();
    return behavior ? behavior->Info : nullptr;
}

SceneObjectRef BTActionBase::GetObject(const ObjectParam& param) {
    auto found = GetObjectNode(param.Type, param.Param.Value());
    // A missing idle point is logged twice, since GetIdlePoint reports its own reason first.
    if (!found) links_.LogMissingObject(*this, param);
    return found;
}

SceneObjectRef BTActionBase::GetObjectNode(ENodeType type, std::string para) {
    switch (type) {
        case ENodeType::RankNode:
        case ENodeType::UpgradeNode:
        case ENodeType::PointsNode:
            return GetNode(type, std::move(para));
        case ENodeType::Actor:
            return GetActor();
        case ENodeType::World:
            return GetWorldObject(std::move(para));
        case ENodeType::IdlePoint:
            return GetIdlePoint(std::move(para));
    }
    return {};
}

SceneObjectRef BTActionBase::GetNode(ENodeType type, std::string para) {
    const auto behavior = Behavior();
    if (!behavior || !behavior->Info) return {};
    const auto& info = *behavior->Info;
    // The test data holds one object per node type, so `para` plays no part here.
    if (behavior->TestMode()) {
        const auto& test = info.TestUpgradeData;
        if (!test) return {};
        if (type == ENodeType::RankNode) return test->RankNode;
        if (type == ENodeType::UpgradeNode) return test->UpgradeNode;
        if (type == ENodeType::PointsNode) return test->PointsNode;
        return {};
    }
    return Ridgefell::TSBridge::GetAreaSceneObjectData(NodeTypeName(type), info.Category, info.Serial, para);
}

SceneObjectRef BTActionBase::GetActor() {
    const auto behavior = Behavior();
    if (!behavior || !behavior->Info || behavior->Info->Actors.empty()) return {};
    return behavior->Info->Actors.front();
}

SceneObjectRef BTActionBase::GetIdlePoint(std::string) {
    const auto behavior = Behavior();
    if (!behavior || !behavior->Info) return {};
    // The sub-index picks the point, so sub-behaviours of one parent can each take their own: with
    // three points, 2 gives the last and 3 is refused. A negative index becomes a huge unsigned
    // number and fails the same range check.
    const auto index = static_cast<std::size_t>(behavior->SubIndex());
    const bool test = behavior->TestMode();
    const auto* points = test ? (behavior->Info->TestUpgradeData ? &behavior->Info->TestUpgradeData->IdlePoints : nullptr)
                              : &behavior->Info->IdlePoints;
    if (!points || index >= points->size()) {
        engine::Log::Error(test ? "需要填入测试的IdlePoints" : "行为IdlePoints数据错误");
        return {};
    }
    return (*points)[index];
}

}  // namespace BehaviorLogic
