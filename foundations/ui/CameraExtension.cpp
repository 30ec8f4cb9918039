/*
 * Computes view and screen rectangles and converts points between world and canvas space. The two
 * canvas conversions meet in viewport coordinates, which run from 0 to 1 across the view: one
 * scales by the canvas size and subtracts half of it, the other undoes this, and z passes through
 * unchanged.
 */
#include "foundations/ui/CameraExtension.h"

#include "foundations/extensions/BoundsExtension.h"
#include "platform/engine/math/Mathf.h"

using engine::Mathf;

engine::Rect CameraExtension::GetWorldRect(const Camera& camera) {
    const float size = camera.orthographicSize();
    const float aspect = camera.aspect();
    // The orthographic size is half the view's height: size 5 and aspect 2 give x -10, y -5, width
    // 20 and height 10.
    return {-size * aspect, -size, 2.0f * size * aspect, 2.0f * size};
}

engine::Rect CameraExtension::GetScreenWorldRect(const Camera& camera) {
    const Vector3 lowerLeft = camera.ViewportToWorldPoint({0.0f, 0.0f, 0.0f});
    const Vector3 upperRight = camera.ViewportToWorldPoint({1.0f, 1.0f, 0.0f});
    return {lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y};
}

engine::Rect CameraExtension::WorldToScreenRect(const Camera& camera, const engine::Bounds& bounds) {
    // Opposite infinities let the first corner set all four limits.
    float minX = Mathf::Infinity, minY = Mathf::Infinity;
    float maxX = Mathf::NegativeInfinity, maxY = Mathf::NegativeInfinity;
    for (const Vector3& corner : BoundsExtension::GetVertices(bounds)) {
        const Vector3 screen = camera.WorldToScreenPoint(corner);
        minX = Mathf::Min(minX, screen.x);
        minY = Mathf::Min(minY, screen.y);
        maxX = Mathf::Max(maxX, screen.x);
        maxY = Mathf::Max(maxY, screen.y);
    }
    return Rect::MinMaxRect(minX, minY, maxX, maxY);
}

engine::Vector3 CameraExtension::WorldToCanvasPoint(const Camera& camera, const engine::RectTransform& canvas,
                                                    const Vector3& position) {
    const Vector3 viewport = camera.WorldToViewportPoint(position);
    const engine::Vector2 size = canvas.sizeDelta();
    // On an 800 by 600 canvas the viewport point (0.75, 0.5) becomes (200, 0).
    return {viewport.x * size.x - size.x / 2.0f, viewport.y * size.y - size.y / 2.0f, viewport.z};
}

engine::Vector3 CameraExtension::CanvasToWorldPoint(const Camera& camera, const engine::RectTransform& canvas,
                                                    const Vector3& position) {
    // Both components serve as divisors below, so neither may be zero.
    const engine::Vector2 size = canvas.sizeDelta();
    return camera.ViewportToWorldPoint(
        {(position.x + size.x / 2.0f) / size.x, (position.y + size.y / 2.0f) / size.y, position.z});
}
