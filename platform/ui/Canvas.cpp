/*
 * Keeps a screen-space canvas's RectTransform matched to the screen. Awake and the setters for
 * mode and scale all go through FitToScreen, while reading editor fields only stores values.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Log.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Canvas::ReadEditorFields(const framework::SceneFields& fields) {
    int mode = static_cast<int>(renderMode_);
    fields.Read("renderMode", mode);
    // A number outside the enum leaves the current mode in place.
    if (mode >= 0 && mode <= static_cast<int>(RenderMode::WorldSpace)) renderMode_ = static_cast<RenderMode>(mode);
    fields.Read("scaleFactor", scaleFactor_);
    fields.Read("sortingOrder", sortingOrder_);
    fields.Read("overrideSorting", overrideSorting_);
    fields.Read("planeDistance", planeDistance_);
    Handle<SceneObject> cameraObject;
    fields.Read("worldCamera", cameraObject);
    if (cameraObject) worldCamera_ = cameraObject->GetComponent<Camera>();
}

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    FitToScreen();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN is refused too; FitToScreen divides by this factor.
    if (!(factor > 0.0f)) {
        Log::Error("Canvas scale factor must be positive.");
        return;
    }
    scaleFactor_ = factor;
    FitToScreen();
}

Handle<Canvas> Canvas::rootCanvas() const {
    Handle<Canvas> root = Handle<Canvas>::From(const_cast<Canvas*>(this));
    // Each canvas found higher up replaces the last, so the outermost wins; with none above, the
    // result is this canvas.
    for (Transform* at = transform().parent(); at; at = at->parent())
        if (auto canvas = at->sceneObject().GetComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::FitToScreen() {
    if (renderMode_ == RenderMode::WorldSpace) return;
    auto element = sceneObject().GetComponent<RectTransform>();
    if (!element) element = sceneObject().AddComponent<RectTransform>();
    const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    element->SetAnchorMin(Vector2::zero);
    element->SetAnchorMax(Vector2::zero);
    element->SetPivot({0.5f, 0.5f});
    // Size and scale cancel out: a 1920x1080 screen at factor 2 gives a 960x540 element, which
    // scaled by 2 covers 1920x1080 again.
    element->SetSizeDelta(screen / scaleFactor_);
    Transform& self = transform();
    self.SetLocalScale({scaleFactor_, scaleFactor_, scaleFactor_});
    if (renderMode_ == RenderMode::ScreenSpaceOverlay) {
        // The pivot is the centre, so standing at half the screen size puts the lower left corner
        // at pixel (0, 0).
        self.SetPosition({screen.x / 2.0f, screen.y / 2.0f, 0.0f});
        self.SetRotation(Quaternion::identity);
    }
}

}  // namespace engine
