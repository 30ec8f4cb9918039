/*
 * Draws attention to a target by shrinking a square from screen size down to it, then stays on the
 * target. Start captures both sizes, Update follows the target, and LateUpdate lets the running
 * tween override the size Update has just set.
 */
#include "presentation/guide/GuideHighlight.h"

#include <cmath>

#include "foundations/ui/UiRectExtension.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransformUtility.h"

bool GuideHighlight::HitTest(const engine::Vector2& screenPoint, const engine::Camera* eventCamera) const {
    const auto element = rectTransform();
    return element && engine::RectTransformUtility::RectangleContainsScreenPoint(*element, screenPoint, eventCamera);
}

void GuideHighlight::Start() {
    rt = rectTransform();
    if (!rt) return;
    // Read before SetSize below overwrites it, since it is where the shrink ends.
    const engine::Vector2 size = rt->rect().size();
    const float screen = std::hypot(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()));
    const float fitted = std::hypot(size.x, size.y);
    UiRectExtension::SetSize(*rt, {screen, screen});
    if (auto* child = transform().Find("Mask")) mask = child->sceneObject().GetComponent<engine::Image>();
    AnimaTween = engine::Tween(
        scaleDuration, engine::Ease::OutQuad, true,
        [this, screen, fitted](float t) {
            // The sides are diagonals: a 600 by 800 screen gives 1000 and a 30 by 40 rectangle 50,
            // so t = 0.5 gives 1000 - 475 = 525.
            const float side = screen + (fitted - screen) * t;
            if (rt) UiRectExtension::SetSize(*rt, {side, side});
        },
        [this] {
            if (mask) mask->SetEnabled(false);
        });
    // The image itself takes no pointer hits; HitTest works from the rectangle and does not depend
    // on this.
    SetRaycastTarget(false);
}

void GuideHighlight::Update() {
    if (!rt || !target) return;
    UiRectExtension::MakeSameCenterAs(*rt, *target);
    UiRectExtension::MakeSameSizeAs(*rt, *target);
    // Comes last so that the target's world position wins over the centring above.
    if (targetIsRender) transform().SetPosition(target->transform().position());
}

void GuideHighlight::LateUpdate() {
    // Runs after Update and before the image's own late step, so that step sees the tween's size;
    // once the tween is over, Update's size stands.
    AnimaTween.Advance();
    Image::LateUpdate();
}
