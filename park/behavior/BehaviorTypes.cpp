#include "park/behavior/BehaviorTypes.h"

#include "park/behavior/BTManager.h"
#include "park/behavior/Behavior.h"
#include "park/behavior/BehaviorNode.h"
#include "park/behavior/MoveAction.h"
#include "park/behavior/SnapshotAction.h"
#include "park/behavior/SubBehaviorAction.h"
#include "park/behavior/TSAction.h"
#include "park/movement/BikeMove.h"
#include "park/props/ActorInfo.h"
#include "park/props/ActorNodeComponent.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace BehaviorLogic {

void RegisterBehaviorTypes() {
    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<engine::BehaviorTree>();
    SceneTypeRegistry::Register<BTManager>();
    SceneTypeRegistry::Register<Behavior>();
    SceneTypeRegistry::Register<BehaviorNode>();
    SceneTypeRegistry::Register<Ridgefell::BikeMove>();
    SceneTypeRegistry::Register<Ridgefell::ActorInfo>();
    SceneTypeRegistry::Register<Ridgefell::ActorNodeComponent>();

    engine::RegisterBuiltinTaskTypes();
    engine::TaskTypes::Register<TSAction>();
    engine::TaskTypes::Register<SubBehaviorAction>();
    engine::TaskTypes::Register<MoveAction>();
    engine::TaskTypes::Register<SnapshotAction>();
}

}  // namespace BehaviorLogic
