/*
 * Registers the body, the box, sphere and capsule colliders and the joint by concrete type;
 * Collider itself is abstract and cannot be instantiated.
 */
#include "platform/physics/PhysicsSceneTypes.h"

#include "platform/framework/scenefile/SceneTypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void RegisterPhysicsSceneTypes() {
    framework::SceneTypeRegistry::Register<Rigidbody>();
    framework::SceneTypeRegistry::Register<BoxCollider>();
    framework::SceneTypeRegistry::Register<SphereCollider>();
    framework::SceneTypeRegistry::Register<CapsuleCollider>();
    framework::SceneTypeRegistry::Register<Joint>();
}

}  // namespace engine
