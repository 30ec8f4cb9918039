#include "park/scene/ParkSceneTypes.h"

#include "park/behavior/BehaviorTypes.h"
#include "park/navigation/NavMove.h"
#include "park/navigation/Server.h"
#include "park/placeholder/SceneManagers.h"
#include "park/race/Rider.h"
#include "park/race/skills/MassSlowSkill.h"
#include "park/race/skills/MyRigidbody.h"
#include "park/race/skills/SingleStrikeSkill.h"
#include "park/ride/BikeDamage.h"
#include "park/ride/FallController.h"
#include "park/ride/RagdollController.h"
#include "park/ride/RideManager.h"
#include "park/ride/TouristAniamtor.h"
#include "park/ride/TouristIkPoint.h"
#include "platform/animation/Animator.h"
#include "platform/engine/LineRenderer.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ik/IKSceneTypes.h"
#include "platform/navigation/NavigationSceneTypes.h"
#include "platform/physics/PhysicsSceneTypes.h"
#include "platform/timeline/TimelineSceneTypes.h"

namespace Ridgefell {

void RegisterParkSceneTypes() {
    engine::RegisterNavigationSceneTypes();
    engine::RegisterPhysicsSceneTypes();
    engine::RegisterIKSceneTypes();
    engine::RegisterAnimationSceneTypes();
    engine::RegisterTimelineSceneTypes();

    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<NavMove>();
    SceneTypeRegistry::Register<Server>();
    SceneTypeRegistry::Register<SceneManagers>();
    SceneTypeRegistry::Register<RideManager>();
    SceneTypeRegistry::Register<FallController>();
    SceneTypeRegistry::Register<BikeDamage>();
    SceneTypeRegistry::Register<RagdollController>();
    SceneTypeRegistry::Register<TouristAniamtor>();
    SceneTypeRegistry::Register<TouristIkPoint>();
    SceneTypeRegistry::Register<Rider>();
    SceneTypeRegistry::Register<MassSlowSkill>();
    SceneTypeRegistry::Register<MyRigidbody>();
    SceneTypeRegistry::Register<SingleStrikeSkill>();
    SceneTypeRegistry::Register<engine::LineRenderer>();
    BehaviorLogic::RegisterBehaviorTypes();
}

}  // namespace Ridgefell
