/*
 * Gathers meshes with their world matrices, merges them and builds a fresh object for the result.
 * The source tree is read first, hidden part by part, and destroyed last; without a source the
 * result is an object with a mesh combined from no parts.
 */
#include "park/props/MeshesHelper.h"

#include <memory>

#include "platform/engine/Lifetime.h"
#include "platform/engine/Mesh.h"
#include "platform/render/MeshRenderer.h"

namespace Ridgefell {

engine::Handle<engine::SceneObject> MeshesHelper::CombineMeshes(engine::Handle<engine::Transform> parent,
                                                                engine::Handle<engine::SceneObject> copyTarget, bool) {
    std::vector<engine::Mesh::CombineInstance> parts;
    if (copyTarget) {
        for (const auto& filter : copyTarget->GetComponentsInChildren<engine::MeshFilter>()) {
            auto& owner = filter->sceneObject();
            if (!filter->sharedMesh || owner.CompareTag("DoNotFlash") || filter->sharedMesh->triangleCount() == 0)
                continue;
            parts.push_back({filter->sharedMesh, owner.transform().localToWorldMatrix()});
            // Destruction waits until the end of the frame, so the source parts are hidden here to
            // keep them from being drawn along with the combined mesh.
            owner.SetActive(false);
        }
    }
    auto combined = std::make_shared<engine::Mesh>();
    combined->CombineMeshes(parts);
    auto made = engine::SceneObject::Create();
    made->AddComponent<engine::MeshFilter>()->sharedMesh = std::move(combined);
    made->AddComponent<engine::MeshRenderer>();
    made->transform().SetParent(parent.get());
    // The vertices already hold world coordinates, so the parent's own pose comes on top: under an
    // unrotated, unscaled parent at (1, 0, 0), a vertex baked at x = 5 appears at x = 6.
    made->transform().SetLocalPosition(engine::Vector3::zero);
    made->transform().SetLocalEulerAngles(engine::Vector3::zero);
    made->SetActive(true);
    if (copyTarget) engine::Destroy(copyTarget);
    return made;
}

}  // namespace Ridgefell
