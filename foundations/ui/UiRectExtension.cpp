/*
 * Carries rectangles and points between element, world and screen space, with screen pixels as the
 * meeting ground between canvases. A conversion projects a world position with the source canvas's
 * camera, then turns that pixel into a local point with the target canvas's camera, so swapping
 * the two canvas arguments changes the result. The MakeSame methods feed such results into the
 * element's anchored position or size delta, measured in its parent's space. Corners from
 * GetWorldCorners run lower-left, upper-left, upper-right, lower-right, and the rectangle methods
 * take a diagonal pair of them.
 */
#include "foundations/ui/UiRectExtension.h"

#include <algorithm>

#include "foundations/extensions/RectExtension.h"
#include "foundations/ui/CameraExtension.h"
#include "foundations/ui/CanvasCamera.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

using engine::Mathf;
using engine::RectTransformUtility;
using engine::Vector3;

namespace {

engine::Vector2 XY(const Vector3& v) { return {v.x, v.y}; }

// The success flag is dropped here, so callers cannot tell a failed conversion from a real hit on
// the local origin.
engine::Vector2 ScreenToLocal(const engine::RectTransform& to, const engine::Vector2& screen, const engine::Canvas* canvas) {
    engine::Vector2 local;
    RectTransformUtility::ScreenPointToLocalPointInRectangle(to, screen, Ridgefell::ui::CanvasCamera(canvas), local);
    return local;
}

}  // namespace

// One diagonal is enough as long as the sides run parallel to the world axes. Abs keeps the size
// positive when a negative scale swaps the corners.
engine::Vector2 UiRectExtension::GetWorldSize(const RectTransform& self) {
    const auto corners = self.GetWorldCorners();
    return {Mathf::Abs(corners[2].x - corners[0].x), Mathf::Abs(corners[2].y - corners[0].y)};
}

engine::Rect UiRectExtension::GetWorldRect(const RectTransform& self) {
    const auto corners = self.GetWorldCorners();
    const Vector3& a = corners[1];
    const Vector3& b = corners[3];
    // Min and max are taken per axis because a mirrored element can have its upper-left corner to
    // the right of, or below, its lower-right one.
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

engine::Rect UiRectExtension::GetScreenRect(const RectTransform& self, const Canvas* canvas) {
    const auto* camera = Ridgefell::ui::CanvasCamera(canvas);
    const auto corners = self.GetWorldCorners();
    // Rounding is done per corner, not on the size, so edges land on whole pixels: a span from
    // 10.4 to 20.6 becomes 10 to 21, which is 11 wide.
    auto rounded = [&](const Vector3& corner) {
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(camera, corner);
        return Vector2{Mathf::Round(screen.x), Mathf::Round(screen.y)};
    };
    const Vector2 a = rounded(corners[0]);
    const Vector2 b = rounded(corners[2]);
    return Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

engine::Vector2 UiRectExtension::ConvertCenterTo(const RectTransform& from, const RectTransform& to,
                                                 const Canvas* fromCanvas, const Canvas* toCanvas) {
    const Vector2 pivot = RectTransformUtility::WorldToScreenPoint(Ridgefell::ui::CanvasCamera(fromCanvas),
                                                                   from.transform().position());
    // A rectangle's centre is stored relative to its pivot, in unscaled units. With the pivot at
    // pixel (200, 100), a centre of (30, 0) and a scale of 2, the screen point is (260, 100).
    const Vector2 screen = pivot + from.rect().center() * XY(from.transform().lossyScale());
    return ScreenToLocal(to, screen, toCanvas) - to.rect().center();
}

void UiRectExtension::MakeSameCenterAs(RectTransform& self, const RectTransform& source, const Canvas* fromCanvas,
                                       const Canvas* toCanvas) {
    const auto parent = self.parentRect();
    if (!parent) return;
    const Vector2 center = ConvertCenterTo(source, *parent, fromCanvas, toCanvas);
    // The anchored position places the pivot, so the way from pivot to centre is taken off first.
    // It uses the local scale because the target is in the parent's space: a wanted centre of (50,
    // 20) and an own centre of (10, 0) at scale 2 give (30, 20).
    self.SetAnchoredPosition(center - self.rect().center() * XY(self.transform().localScale()));
}

engine::Vector2 UiRectExtension::ConvertAnchorTo(const RectTransform& from, const RectTransform& to,
                                                 const Canvas* fromCanvas, const Canvas* toCanvas) {
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(Ridgefell::ui::CanvasCamera(fromCanvas),
                                                                    from.transform().position());
    // The transform's position already is the pivot, so unlike ConvertCenterTo no centre offset is
    // added for `from`.
    return ScreenToLocal(to, screen, toCanvas) - to.rect().center();
}

void UiRectExtension::MakeSameAnchorAs(RectTransform& self, const RectTransform& to, const Canvas* fromCanvas,
                                       const Canvas* toCanvas) {
    const auto parent = self.parentRect();
    if (!parent) return;
    self.SetAnchoredPosition(ConvertAnchorTo(to, *parent, fromCanvas, toCanvas));
}

engine::Vector2 UiRectExtension::ConvertSizeTo(const RectTransform& from, const RectTransform& to) {
    // World size is the common measure: a width of 100 at scale 2 is 200 world units, which is 400
    // in an element of scale 0.5. The scale of `to` must not be 0 on either axis.
    return from.rect().size() * XY(from.transform().lossyScale()) / XY(to.transform().lossyScale());
}

void UiRectExtension::MakeSameSizeAs(RectTransform& self, const RectTransform& source) {
    self.SetSizeDelta(ConvertSizeTo(source, self));
}

engine::Rect UiRectExtension::ScreenRectToLocalRectInRectangle(const RectTransform& self, const Rect& rect,
                                                               const Canvas* toCanvas) {
    const auto* camera = Ridgefell::ui::CanvasCamera(toCanvas);
    // Starting from an inverted range lets the first converted corner set both ends.
    Vector2 min{Mathf::Infinity, Mathf::Infinity};
    Vector2 max{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (const Vector2& corner : RectExtension::GetVertices(rect)) {
        Vector2 local;
        // A corner that fails is left out rather than counted as (0, 0), which would stretch the
        // extent to the local origin.
        if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(self, corner, camera, local)) continue;
        min = Vector2::Min(min, local);
        max = Vector2::Max(max, local);
    }
    return Rect::MinMaxRect(min.x, min.y, max.x, max.y);
}

engine::Rect UiRectExtension::WorldBoundsToLocalRectInRectangle(const RectTransform& self, const engine::Bounds& bounds,
                                                                const engine::Camera* fromCamera,
                                                                const Canvas* toCanvas) {
    // Two cameras may take part: this one projects the box to pixels, and the one of `toCanvas`
    // brings those pixels into the element.
    const auto main = engine::Camera::main();
    const engine::Camera* camera = fromCamera ? fromCamera : main.get();
    if (!camera) return {};
    return ScreenRectToLocalRectInRectangle(self, CameraExtension::WorldToScreenRect(*camera, bounds), toCanvas);
}

void UiRectExtension::SetSize(RectTransform& self, const Vector2& newSize) {
    // The growth is shared between the edges by the pivot: going from 100 to 140 wide with pivot x
    // 0.25 moves the left edge by -10 and the right edge by +30, so the pivot stays put.
    const Vector2 delta = newSize - self.rect().size();
    self.SetOffsetMin(self.offsetMin() - delta * self.pivot());
    self.SetOffsetMax(self.offsetMax() + delta * (Vector2::one - self.pivot()));
}

bool UiRectExtension::HitTest(const RectTransform& self, const Vector2& screenPosition) {
    // No canvas is passed, so the corners are taken as screen pixels. The edges are the rounded
    // ones, and of two elements sharing an edge only one is hit.
    const Rect screen = GetScreenRect(self);
    return screenPosition.x >= screen.xMin() && screenPosition.x < screen.xMax() && screenPosition.y >= screen.yMin() &&
           screenPosition.y < screen.yMax();
}
