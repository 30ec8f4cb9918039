/*
 * Casts a ray from the main camera through the pointer to find an advert button.
 */
#include "services/adverts/AdvertPress.h"

#include "platform/camera/Camera.h"
#include "platform/engine/Input.h"

namespace Ridgefell {

bool CastAtAdvertLayer(engine::RaycastHit& hit) {
    constexpr float PressRayLength = 1000.0f;
    const auto camera = engine::Camera::main();
    if (!camera) return false;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    // The mask has one bit per layer, so layer 16 becomes 65536.
    return engine::PhysicsWorld::Raycast(ray.origin, ray.direction, hit, PressRayLength, 1 << AdvertLayer);
}

}  // namespace Ridgefell
