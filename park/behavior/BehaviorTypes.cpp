/*
 * Fills two registries from one function: scene components go to the scene-type registry, task
 * classes to the tree runtime's task-type registry. Register is given neither a name nor
 * arguments, so the template argument alone says what is registered. A component or task class
 * added to this list needs its header included above and a line in the block of its own registry.
 */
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
#include "park/tasks/ActorActions.h"
#include "park/tasks/AreaQueryActions.h"
#include "park/tasks/FlowActions.h"
#include "park/tasks/IndicatorActions.h"
#include "park/tasks/ObjectActions.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TaskTypes.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace BehaviorLogic {

void RegisterBehaviorTypes() {
    using framework::SceneTypeRegistry;
    // These are components, which sit on scene objects; tasks belong in the blocks further down.
    // The tree component itself counts as a scene component too.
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

    // Unqualified names are looked up in BehaviorLogic first and then outside it. A leading ::
    // skips that first step, so such a line takes the global class even if an included header
    // declares the same name in BehaviorLogic. Dropping the :: could register a different class or
    // stop the code compiling.
    engine::TaskTypes::Register<::GetCircleTimeAction>();
    engine::TaskTypes::Register<GetRankCircleTimeAction>();
    engine::TaskTypes::Register<GetGlobalTimeAction>();
    engine::TaskTypes::Register<GetLevelAction>();
    engine::TaskTypes::Register<GetPlaceIndexAction>();
    engine::TaskTypes::Register<GetSexAction>();
    engine::TaskTypes::Register<GetSubIndexAction>();
    engine::TaskTypes::Register<GetUpgradeIndexAction>();
    engine::TaskTypes::Register<GetWashCapacityAction>();
    engine::TaskTypes::Register<GetActorAction>();
    engine::TaskTypes::Register<GetActorNodeAction>();
    engine::TaskTypes::Register<GetBikeAction>();
    engine::TaskTypes::Register<ClothesAction>();
    engine::TaskTypes::Register<EquipmentInstall>();
    engine::TaskTypes::Register<UnEquipAction>();
    engine::TaskTypes::Register<TouristIkAction>();
    engine::TaskTypes::Register<::GetName>();
    engine::TaskTypes::Register<CircleAction>();
    engine::TaskTypes::Register<EmotionAction>();
    engine::TaskTypes::Register<CreateObjectAction>();
    engine::TaskTypes::Register<RandomCreateAction>();
    engine::TaskTypes::Register<RandomRotate>();
    engine::TaskTypes::Register<::GetRandomPosition>();
    engine::TaskTypes::Register<FinishAction>();
    engine::TaskTypes::Register<PlaceholderAction>();
    engine::TaskTypes::Register<::RideAction>();
    engine::TaskTypes::Register<::TimeLineAction>();
    engine::TaskTypes::Register<::IntDictionary>();
}

}  // namespace BehaviorLogic
