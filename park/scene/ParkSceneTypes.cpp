/*
 * Fills the scene type registry with the component types that a park scene can contain. Its one
 * function runs straight through: the platform modules register their groups, then components are
 * registered one by one by C++ type, and last BehaviorLogic adds its task types. Nothing is
 * returned or kept here; the result is the state of the registry. A new park component therefore
 * needs its header included above and a Register line below before a scene can name it.
 */
#include "park/scene/ParkSceneTypes.h"

#include "park/behavior/BehaviorTypes.h"
#include "park/dispatch/MountainBikeDispatchManager.h"
#include "park/dispatch/PathAnimationCurve.h"
#include "park/dispatch/PathParent.h"
#include "park/dispatch/PathPoint.h"
#include "park/dispatch/PointDispatchManager.h"
#include "park/movement/BikeMove.h"
#include "park/movement/MoveControl.h"
#include "park/navigation/NavMove.h"
#include "park/navigation/Server.h"
#include "park/placeholder/SceneManagers.h"
#include "park/props/AnimationHelpers.h"
#include "park/props/AutoOpenDoor.h"
#include "park/props/BehaviorRecovery.h"
#include "park/props/BikeAnimator.h"
#include "park/props/LocalGravity.h"
#include "park/props/Spectators.h"
#include "park/props/StateHelper.h"
#include "park/props/UnlockModelController.h"
#include "park/props/UpgradeTouchPoint.h"
#include "park/relays/AnimationEventRelays.h"
#include "park/race/Rider.h"
#include "park/race/skills/MassSlowSkill.h"
#include "park/race/skills/MyRigidbody.h"
#include "park/race/skills/SingleSlowSkill.h"
#include "park/race/skills/SingleStrikeBroadsideSkill.h"
#include "park/race/skills/SingleStrikeCentreSkill.h"
#include "park/race/skills/SingleStrikeSkill.h"
#include "park/ride/BikeDamage.h"
#include "park/ride/FallController.h"
#include "park/ride/RagdollController.h"
#include "park/ride/RideManager.h"
#include "park/ride/TouristAniamtor.h"
#include "park/ride/TrainingTimeline.h"
#include "park/ride/TouristIkPoint.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/LineRenderer.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/ik/IKSceneTypes.h"
#include "platform/navigation/NavigationSceneTypes.h"
#include "platform/path/PathSceneTypes.h"
#include "platform/physics/PhysicsSceneTypes.h"
#include "platform/render/RenderSceneTypes.h"
#include "platform/timeline/TimelineSceneTypes.h"

namespace Ridgefell {

// Has to run before a park scene is read, since a type name can only be resolved once its type is
// registered.
void RegisterParkSceneTypes() {
    // These seven calls cover the platform by module, so the types they bring need no line of
    // their own in the list below.
    engine::RegisterNavigationSceneTypes();
    engine::RegisterPhysicsSceneTypes();
    engine::RegisterRenderSceneTypes();
    engine::RegisterIKSceneTypes();
    engine::RegisterAnimationSceneTypes();
    engine::RegisterTimelineSceneTypes();
    engine::RegisterPathSceneTypes();

    using framework::SceneTypeRegistry;
    // Only the type is passed, with no field names. The fields are the business of each component,
    // as in TouristAniamtor::ReadEditorFields, so a new field needs no change here.
    SceneTypeRegistry::Register<NavMove>();
    SceneTypeRegistry::Register<Server>();
    SceneTypeRegistry::Register<SceneManagers>();
    SceneTypeRegistry::Register<RideManager>();
    SceneTypeRegistry::Register<FallController>();
    SceneTypeRegistry::Register<BikeDamage>();
    SceneTypeRegistry::Register<RagdollController>();
    SceneTypeRegistry::Register<TouristAniamtor>();
    // The class is empty but still has to be registered: TouristAniamtor::AddIkPoint searches the
    // tourist's descendants for this component, and without two of them it logs an error and
    // leaves the grips unset.
    SceneTypeRegistry::Register<TouristIkPoint>();
    SceneTypeRegistry::Register<RandomTimeAnimator>();
    SceneTypeRegistry::Register<ActorAnimation>();
    SceneTypeRegistry::Register<LocalGravity>();
    SceneTypeRegistry::Register<Audience>();
    SceneTypeRegistry::Register<AudienceGroup>();
    SceneTypeRegistry::Register<AutoOpenDoor>();
    SceneTypeRegistry::Register<BikeAnimator>();
    SceneTypeRegistry::Register<BehaviorRecoveryAnimator>();
    SceneTypeRegistry::Register<UnlockModelController>();
    SceneTypeRegistry::Register<StateHelper>();
    SceneTypeRegistry::Register<UpgradeTouchPoint>();
    // A platform type registered singly, as is LineRenderer near the end of the list.
    SceneTypeRegistry::Register<engine::MeshFilter>();
    SceneTypeRegistry::Register<MountainBikeDispatchManager>();
    SceneTypeRegistry::Register<PathParent>();
    SceneTypeRegistry::Register<PathPoint>();
    SceneTypeRegistry::Register<PathAnimationCurve>();
    SceneTypeRegistry::Register<PointDispatchManager>();
    SceneTypeRegistry::Register<MoveControl>();
    SceneTypeRegistry::Register<BikeMove>();
    // The scene supplies this component and its TimelinePaths. The TimelinePlayer it uses is not
    // expected from the scene, as StartTraining adds one for each run.
    SceneTypeRegistry::Register<TrainingTimeline>();
    SceneTypeRegistry::Register<CableCarEvent>();
    SceneTypeRegistry::Register<WingsuitingEvent>();
    SceneTypeRegistry::Register<OrvaneAnimatorEvent>();
    SceneTypeRegistry::Register<Rider>();
    SceneTypeRegistry::Register<MassSlowSkill>();
    SceneTypeRegistry::Register<MyRigidbody>();
    SceneTypeRegistry::Register<SingleStrikeSkill>();
    SceneTypeRegistry::Register<SingleSlowSkill>();
    SceneTypeRegistry::Register<SingleStrikeBroadsideSkill>();
    SceneTypeRegistry::Register<SingleStrikeCentreSkill>();
    SceneTypeRegistry::Register<engine::LineRenderer>();
    // Task types are kept apart from the components above: they read their values from
    // engine::TaskFields, not from SceneFields.
    BehaviorLogic::RegisterBehaviorTypes();
}

}  // namespace Ridgefell
