/*
 * Selects a canvas's camera; the null test must come first because the later ones dereference the
 * canvas.
 */
#include "foundations/ui/CanvasCamera.h"

namespace Ridgefell::ui {

const engine::Camera* CanvasCamera(const engine::Canvas* canvas) {
    if (!canvas || canvas->IsDestroyed() || canvas->renderMode() == engine::RenderMode::ScreenSpaceOverlay) return nullptr;
    return canvas->worldCamera().get();
}

}  // namespace Ridgefell::ui
