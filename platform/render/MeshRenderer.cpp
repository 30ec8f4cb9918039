/*
 * Grows a world box around the mesh box's corners after moving each one, since a turned box no
 * longer lines up with the axes.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    const auto filter = sceneObject().GetComponent<MeshFilter>();
    if (!filter || !filter->sharedMesh) return Renderer::bounds();
    const Bounds local = filter->sharedMesh->bounds();
    const Matrix4x4 toWorld = transform().localToWorldMatrix();
    const Vector3 low = local.min();
    const Vector3 high = local.max();
    // Starts as a point at corner 0, so the world origin is not drawn in.
    Bounds world(toWorld.MultiplyPoint3x4(low), Vector3());
    // Each bit picks high or low on one axis: corner 5 (binary 101) is high x, low y, high z.
    for (int corner = 1; corner < 8; ++corner)
        world.Encapsulate(toWorld.MultiplyPoint3x4({corner & 1 ? high.x : low.x, corner & 2 ? high.y : low.y,
                                                    corner & 4 ? high.z : low.z}));
    return world;
}

}  // namespace engine
