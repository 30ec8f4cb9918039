#pragma once
// Arithmetic of UI elements (RectTransform): world size, world and screen rectangles, one
// element's centre, pivot or size expressed in another element's space (possibly on another
// canvas), moving or resizing an element to match another, screen rectangles and world boxes
// projected into an element, resizing about the pivot, and a screen-point hit test. Canvas
// arguments choose the camera (CanvasCamera.h); a missing canvas means screen pixels.
// Stateless; main thread.

#include "platform/camera/Camera.h"
#include "platform/engine/math/Bounds.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

class UiRectExtension {
public:
    using RectTransform = engine::RectTransform;
    using Canvas = engine::Canvas;
    using Vector2 = engine::Vector2;
    using Rect = engine::Rect;

    // |upper-right - lower-left| per axis, in world units.
    static Vector2 GetWorldSize(const RectTransform& self);
    // The x-y extent of the world corners upper-left and lower-right.
    static Rect GetWorldRect(const RectTransform& self);
    // The screen rectangle of the lower-left and upper-right corners, each coordinate rounded
    // (halves to even).
    static Rect GetScreenRect(const RectTransform& self, const Canvas* canvas = nullptr);
    // `from`'s centre as a point of `to` measured from `to`'s centre. A failed conversion counts
    // as `to`'s local point (0, 0).
    static Vector2 ConvertCenterTo(const RectTransform& from, const RectTransform& to, const Canvas* fromCanvas = nullptr,
                                   const Canvas* toCanvas = nullptr);
    // Moves `self` so that its centre lies on `source`'s centre (anchors meeting at the parent's
    // centre assumed). Without a parent element nothing changes.
    static void MakeSameCenterAs(RectTransform& self, const RectTransform& source, const Canvas* fromCanvas = nullptr,
                                 const Canvas* toCanvas = nullptr);
    // `from`'s pivot as a point of `to` measured from `to`'s centre.
    static Vector2 ConvertAnchorTo(const RectTransform& from, const RectTransform& to, const Canvas* fromCanvas = nullptr,
                                   const Canvas* toCanvas = nullptr);
    // Moves `self`'s pivot onto `to`'s pivot, in the parent's space; nothing without a parent.
    static void MakeSameAnchorAs(RectTransform& self, const RectTransform& to, const Canvas* fromCanvas = nullptr,
                                 const Canvas* toCanvas = nullptr);
    // `from`'s size times its world scale, divided by `to`'s world scale.
    static Vector2 ConvertSizeTo(const RectTransform& from, const RectTransform& to);
    // `self`'s size delta made `source`'s size in `self`'s scale (coinciding anchors assumed).
    static void MakeSameSizeAs(RectTransform& self, const RectTransform& source);
    // The extent, in `self`'s space, of the rectangle's corners that convert; with none, the
    // minimum is +infinity and the maximum -infinity.
    static Rect ScreenRectToLocalRectInRectangle(const RectTransform& self, const Rect& rect,
                                                 const Canvas* toCanvas = nullptr);
    // The box projected through `fromCamera` (the main camera when missing; an empty rectangle
    // when there is none) into `self`'s space.
    static Rect WorldBoundsToLocalRectInRectangle(const RectTransform& self, const engine::Bounds& bounds,
                                                  const engine::Camera* fromCamera = nullptr,
                                                  const Canvas* toCanvas = nullptr);
    // Resizes about the pivot, whatever the anchors.
    static void SetSize(RectTransform& self, const Vector2& newSize);
    // Inside GetScreenRect(self): min edges included, max edges not.
    static bool HitTest(const RectTransform& self, const Vector2& screenPosition);
};
