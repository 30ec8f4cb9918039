#pragma once
// A component that narrows where the graphics of its object and of the objects below it take
// pointer hits: a graphic is hit only when every running filter from its own object up to the
// root lets the point through (Graphic::Raycast). Main thread.

#include "platform/camera/Camera.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

class ICanvasRaycastFilter {
public:
    virtual ~ICanvasRaycastFilter() = default;
    // `eventCamera` is null for an overlay canvas.
    virtual bool IsRaycastLocationValid(const Vector2& screenPoint, const Camera* eventCamera) const = 0;
};

}  // namespace engine
