#pragma once
// The root of a UI tree. A screen-space canvas (overlay or camera) covers the screen: it keeps
// its own element (RectTransform, added when missing) as large as the screen divided by the
// scale factor, scaled by the scale factor; an overlay canvas also stands on the screen's pixels
// (its world positions are screen pixels). A camera canvas and a world canvas stay where the
// scene put them and are seen through `worldCamera`. Main thread; lives with its scene object.
//
// Editor fields: "renderMode" (0 overlay, 1 camera, 2 world), "scaleFactor" (1),
// "sortingOrder" (0), "overrideSorting" (false: a nested canvas sorts with its root canvas;
// true: by its own sorting order), "worldCamera" (an object reference to the camera's object),
// "planeDistance" (100: how far before a camera canvas's camera its plane stands; kept only).

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    float scaleFactor() const { return scaleFactor_; }
    // Must be positive; anything else is refused with an error.
    void SetScaleFactor(float factor);
    const Handle<Camera>& worldCamera() const { return worldCamera_; }
    void SetWorldCamera(Handle<Camera> camera) { worldCamera_ = std::move(camera); }
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { planeDistance_ = distance; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool value) { overrideSorting_ = value; }
    // The outermost canvas above (or at) this one.
    Handle<Canvas> rootCanvas() const;

    // Fits a screen-space canvas to the screen again (after the screen's size changed).
    void FitToScreen();

protected:
    void Awake() override { FitToScreen(); }

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    float scaleFactor_ = 1.0f;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float planeDistance_ = 100.0f;
    Handle<Camera> worldCamera_;
};

}  // namespace engine
