/*
 * Keeps one pooled effect instance: the constructor caches its transform and the pool node,
 * SetParentZeroPos hangs it on a user, and OnUnspawn hides it and takes it back under the node.
 */
#include "park/ride/PooledSceneObject.h"

#include "platform/engine/Log.h"

namespace Ridgefell {

PooledSceneObject::PooledSceneObject(std::string name, engine::Handle<engine::SceneObject> object)
    : sceneObject(object) {
    Initialize(std::move(name), object);
    if (object) transform = engine::Handle<engine::Transform>::From(&object->transform());
    if (auto node = engine::SceneObject::Find("PoolNode")) poolNode = engine::Handle<engine::Transform>::From(&node->transform());
    else engine::Log::Error("PooledSceneObject " + Name() + ": the scene has no PoolNode");
}

void PooledSceneObject::SetParentZeroPos(engine::Handle<engine::Transform> parent) {
    if (!transform) return;
    transform->SetParent(parent.get(), true);
    transform->SetLocalPosition(engine::Vector3());
    transform->SetLocalRotation(engine::Quaternion::identity);
}

void PooledSceneObject::OnUnspawn() {
    // The scene may have destroyed the instance already; then there is nothing to hide or move.
    if (!sceneObject) return;
    sceneObject->SetActive(false);
    transform->SetParent(poolNode.get(), true);
}

void PooledSceneObject::Release(bool) {
    sceneObject = {};
    transform = {};
}

}  // namespace Ridgefell
