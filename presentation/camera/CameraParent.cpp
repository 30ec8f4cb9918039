/*
 * Swaps which child camera is enabled and gives it to the camera controller. SetCamera looks the
 * camera up first and leaves everything as it was when that fails; without a controller the
 * cameras are still swapped.
 */
#include "presentation/camera/CameraParent.h"

#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "presentation/camera/CameraMoverAndZoomer.h"

namespace Ridgefell {

engine::Handle<CameraParent> CameraParent::Instance() {
    static engine::Handle<CameraParent> cached;
    if (!cached) cached = engine::FindFirstObjectByType<CameraParent>();
    return cached;
}

void CameraParent::SetCamera(const std::string& name) {
    if (name == _curCameraName) return;
    const engine::Handle<engine::Camera> next = GetCamera(name);
    if (!next) {
        engine::Log::Error("CameraParent has no camera " + name);
        return;
    }
    _curCameraName = name;
    const auto controller = CameraMoverAndZoomer::instance();
    // Comes before the swap because a follow strategy holds the camera it was given at Init and
    // would go on moving the old one.
    if (controller) controller->StopFollowTarget();
    if (CurCamera) CurCamera->SetEnabled(false);
    CurCamera = next;
    CurCamera->SetEnabled(true);
    if (controller) controller->SetCam(CurCamera);
}

engine::Handle<engine::Camera> CameraParent::GetCamera(const std::string& name) {
    if (const auto cached = _cameraCache.find(name); cached != _cameraCache.end()) return cached->second;
    engine::Transform* child = transform().Find(name);
    auto camera = child ? child->sceneObject().GetComponent<engine::Camera>() : engine::Handle<engine::Camera>();
    // Stores misses too, so a child added later under a name already asked for is not found.
    _cameraCache.emplace(name, camera);
    return camera;
}

}  // namespace Ridgefell
