#pragma once
// Rectangles from a camera's view, world boxes projected to the screen, and points converted
// between the world and a canvas (canvas units from the canvas's centre, z the distance from
// the camera). Stateless; main thread.

#include "platform/camera/Camera.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ui/RectTransform.h"

class CameraExtension {
public:
    using Camera = engine::Camera;
    using Rect = engine::Rect;
    using Vector3 = engine::Vector3;

    // The orthographic view's extent centred on the world origin (not on the camera).
    static Rect GetWorldRect(const Camera& camera);
    // From the world point of the viewport's lower left to that of its upper right, at depth 0.
    static Rect GetScreenWorldRect(const Camera& camera);
    // The screen extent of the box's eight corners (their depth not looked at).
    static Rect WorldToScreenRect(const Camera& camera, const engine::Bounds& bounds);
    // The viewport point of `position` in units of the canvas element's size delta.
    static Vector3 WorldToCanvasPoint(const Camera& camera, const engine::RectTransform& canvas, const Vector3& position);
    // The inverse of WorldToCanvasPoint.
    static Vector3 CanvasToWorldPoint(const Camera& camera, const engine::RectTransform& canvas, const Vector3& position);
};
