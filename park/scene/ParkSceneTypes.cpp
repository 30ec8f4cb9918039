#include "park/scene/ParkSceneTypes.h"

#include "park/navigation/NavMove.h"
#include "park/navigation/Server.h"
#include "park/placeholder/SceneManagers.h"
#include "platform/animation/Animator.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/navigation/NavigationSceneTypes.h"
#include "platform/physics/PhysicsSceneTypes.h"

namespace Ridgefell {

void RegisterParkSceneTypes() {
    engine::RegisterNavigationSceneTypes();
    engine::RegisterPhysicsSceneTypes();
    engine::RegisterAnimationSceneTypes();

    using framework::SceneTypeRegistry;
    SceneTypeRegistry::Register<NavMove>();
    SceneTypeRegistry::Register<Server>();
    SceneTypeRegistry::Register<SceneManagers>();
}

}  // namespace Ridgefell
