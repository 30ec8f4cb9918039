#pragma once
// A pooled effect object of the park's one object pool (framework::ObjectPool): one scene-object
// instance made from the effect template that its pool name names. While the pool holds it, it
// lies inactive under the scene object "PoolNode". Main thread only; the scene owns the
// instance, the pool the wrapper.

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/objectpool/ObjectPool.h"

namespace Ridgefell {

class PooledSceneObject : public framework::ObjectBase {
public:
    // Wraps `sceneObject` under the pool name `name` and finds "PoolNode" (logged when missing).
    PooledSceneObject(std::string name, engine::Handle<engine::SceneObject> sceneObject);

    engine::Handle<engine::SceneObject> sceneObject;
    engine::Handle<engine::Transform> transform;
    engine::Handle<engine::Transform> poolNode;

    // Parents the instance under `parent` (world position kept), then zeroes its local position
    // and rotation.
    void SetParentZeroPos(engine::Handle<engine::Transform> parent);

    void OnUnspawn() override;
    void Release(bool isShutdown) override;
};

}  // namespace Ridgefell
