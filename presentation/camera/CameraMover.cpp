/*
 * Swaps the active child rig by name and hands its controller to CameraMoverAndZoomer as the
 * shared one, so later static camera calls act on the new rig.
 */
#include "presentation/camera/CameraMover.h"

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "presentation/camera/CameraMoverAndZoomer.h"

namespace Ridgefell {

engine::Handle<CameraMover> CameraMover::Instance() {
    static engine::Handle<CameraMover> cached;
    if (!cached) cached = engine::FindFirstObjectByType<CameraMover>();
    return cached;
}

void CameraMover::SetCamera(const std::string& name) {
    if (name == _curName) return;
    engine::Transform* child = transform().Find(name);
    if (!child) {
        engine::Log::Error("CameraMover has no camera rig " + name);
        return;
    }
    // Recorded only after the child was found, so a failed name can be asked for again and the rig
    // in use stays current.
    _curName = name;
    if (CurCameraMoverObj) CurCameraMoverObj->SetActive(false);
    CurCameraMoverObj = engine::Handle<engine::SceneObject>::From(&child->sceneObject());
    CurCameraMoverObj->SetActive(true);
    CameraMoverAndZoomer::SetInstance(CurCameraMoverObj->GetComponent<CameraMoverAndZoomer>());
}

}  // namespace Ridgefell
