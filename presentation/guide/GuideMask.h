#pragma once
// The tutorial overlay's full-screen image: while it is a raycast target it swallows every tap
// except those inside a highlight of its guide canvas, which pass on to what lies beneath.
// Main thread; lives with its scene object.

#include "platform/ui/Image.h"

namespace Vostra {

class GuideMask : public engine::Image {
public:
    // False inside a highlight of the canvas above; otherwise the image's own test.
    bool IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const override;
};

}  // namespace Vostra
