/*
 * Asks the GuideCanvas above whether a highlight holds the point and refuses the raycast there;
 * without such a canvas the image's own test alone decides.
 */
#include "presentation/guide/GuideMask.h"

#include "platform/engine/SceneObject.h"
#include "presentation/guide/GuideCanvas.h"

namespace Vostra {

bool GuideMask::IsRaycastLocationValid(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const {
    const auto canvas = sceneObject().GetComponentInParent<GuideCanvas>();
    if (canvas && canvas->HitTestHighlights(screenPoint, eventCamera)) return false;
    return Image::IsRaycastLocationValid(screenPoint, eventCamera);
}

}  // namespace Vostra
