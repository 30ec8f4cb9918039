#pragma once
// The camera through which a canvas's elements are seen: none for a missing (null or
// destroyed) canvas or a screen-space overlay, whose world positions are screen pixels;
// otherwise the canvas's world camera. Main thread.

#include "platform/camera/Camera.h"
#include "platform/ui/Canvas.h"

namespace Ridgefell::ui {

const engine::Camera* CanvasCamera(const engine::Canvas* canvas);

}  // namespace Ridgefell::ui
