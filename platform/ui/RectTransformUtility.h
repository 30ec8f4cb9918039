#pragma once
// Conversions between screen pixels and the planes of UI elements. A null camera stands for a
// screen-space overlay canvas, whose world positions are screen pixels: a screen point then
// looks straight along +z. Main thread (reads transforms).

#include "platform/camera/Camera.h"
#include "platform/engine/math/Ray.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class RectTransformUtility {
public:
    RectTransformUtility() = delete;

    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    static Ray ScreenPointToRay(const Camera* camera, const Vector2& screenPoint);
    // Where the ray through the screen point meets the element's plane; false (and `worldPoint`
    // untouched) when the ray runs parallel to it or points away from it.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    // The same point in the element's own space (x, y); false as above, with `localPoint` zero.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, const Vector2& screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // True when the screen point falls inside the element's rectangle.
    static bool RectangleContainsScreenPoint(const RectTransform& rect, const Vector2& screenPoint,
                                             const Camera* camera);
};

}  // namespace engine
