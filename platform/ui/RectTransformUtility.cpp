/*
 * Carries a screen point through three steps: into a ray, onto an element's plane, and into that
 * element's own space. Each conversion calls the one before it, and the containment test sits on
 * top, so a miss at the plane comes back as false from all of them. No state is kept between
 * calls.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

Ray RectTransformUtility::ScreenPointToRay(const Camera* camera, const Vector2& screenPoint) {
    if (camera) return camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0.0f});
    // Starting at z -100 means an overlay element met at z -150 gives a negative distance and
    // counts as missed.
    return {{screenPoint.x, screenPoint.y, -100.0f}, Vector3::forward};
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    const Ray ray = ScreenPointToRay(camera, screenPoint);
    const Transform& plane = rect.transform();
    const Vector3 normal = plane.rotation() * Vector3::back;
    const float facing = Vector3::Dot(ray.direction, normal);
    constexpr float Parallel = 1e-6f;
    if (Mathf::Abs(facing) < Parallel) return false;
    // For an unrotated plane at z 0 and an overlay ray, facing is -1 and the dot product -100, so
    // distance is 100. The normal's sign cancels out, so an element is hit from behind too.
    const float distance = Vector3::Dot(plane.position() - ray.origin, normal) / facing;
    if (distance < 0.0f) return false;
    worldPoint = ray.GetPoint(distance);
    return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    localPoint = Vector2::zero;
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.transform().InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    // The first test must come first: a failed conversion leaves local at zero, which may well lie
    // inside the rectangle.
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local) && rect.rect().Contains(local);
}

}  // namespace engine
