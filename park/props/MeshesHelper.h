#pragma once
// Bakes the meshes of an object tree into one new object: MeshesHelper.CombineMeshes. Main
// thread; the source object is destroyed (at the end of the frame) in every case.

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

class MeshesHelper {
public:
    MeshesHelper() = delete;

    // The meshes of copyTarget and its active descendants (not those tagged "DoNotFlash" or
    // without triangles), in world space, on a new active object under `parent` at its origin;
    // their objects are deactivated and copyTarget destroyed. `destory` is not consulted.
    static engine::Handle<engine::SceneObject> CombineMeshes(engine::Handle<engine::Transform> parent,
                                                             engine::Handle<engine::SceneObject> copyTarget,
                                                             bool destory);
};

}  // namespace Ridgefell
