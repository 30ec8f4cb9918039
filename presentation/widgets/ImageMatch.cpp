/*
 * Sizes an image every frame so that it covers its parent completely, keeping the sprite's
 * proportions and letting one side extend beyond the parent.
 */
#include "presentation/widgets/ImageMatch.h"

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"

namespace Ridgefell {

void ImageMatch::Update() {
    const auto image = sceneObject().GetComponent<engine::Image>();
    const auto element = image ? image->rectTransform() : engine::Handle<engine::RectTransform>{};
    const auto parent = element ? element->parentRect() : engine::Handle<engine::RectTransform>{};
    if (!parent || !image->sprite()) return;
    const engine::Vector2 sprite = image->sprite()->size();
    if (sprite.x <= 0.0f || sprite.y <= 0.0f) return;
    const float aspect = sprite.x / sprite.y;
    const engine::Rect area = parent->rect();
    const engine::Vector2 centre{0.5f, 0.5f};
    // With both anchors at one point, the size delta is the actual size.
    element->SetAnchorMin(centre);
    element->SetAnchorMax(centre);
    // In a 400 by 400 parent, a 100 by 200 sprite becomes 400 by 800.
    element->SetSizeDelta(aspect <= area.width / area.height ? engine::Vector2{area.width, area.width / aspect}
                                                              : engine::Vector2{area.height * aspect, area.height});
}

}  // namespace Ridgefell
