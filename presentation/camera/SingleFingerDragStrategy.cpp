/*
 * Turns the first touch's motion in viewport units into a camera move over the ground and keeps
 * that move within the range. OnBeginDrag and OnEndDrag set the times and the touch baseline;
 * LateStep does the work, asking ViewportDelta for the share of the motion that the drag's phase
 * allows and SlideAlongBorder for the end of a move that leaves the range. The last in-range
 * position is carried from frame to frame as the start for such slides.
 */
#include "presentation/camera/SingleFingerDragStrategy.h"

#include "foundations/easing/TweenFuns.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "presentation/camera/RangeGeometry.h"

using engine::Mathf;
using engine::Vector3;

namespace Ridgefell {
namespace {

constexpr float ShortestMove = 0.05f;
// Degrees of slack in the edge tests, so that a start lying on an edge still matches despite
// rounding.
constexpr float Tolerance = 0.1f;
constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

void SingleFingerDragStrategy::Init(engine::Handle<engine::Camera> camera_, CameraRange range_, float camMin_,
                                    float camMax_, float scaleBackDuration_, float val1, float val2) {
    DragStrategy::Init(std::move(camera_), std::move(range_), camMin_, camMax_, scaleBackDuration_, val1, val2);
    beginIntertiaTime = val1;
    endInertiaTime = val2;
    // Reads the member, since camera_ has been moved from. This gives LateStep a reference even
    // when the camera starts outside the range.
    if (camera) lastInRangeCamPos = camera->transform().position();
}

Vector3 SingleFingerDragStrategy::TouchViewportPoint() const {
    const engine::Vector2 touch = engine::Input::GetTouch(0).position;
    return camera->ScreenToViewportPoint({touch.x, touch.y, 0.0f});
}

void SingleFingerDragStrategy::OnBeginDrag() {
    if (camera) lastFrameTouchViewportPos = TouchViewportPoint();
    interpolativeTouchViewSpeed = Vector3::zero;
    beginDragTime = Now();
    // A value the clock does not reach, so now < endDragTime holds until OnEndDrag.
    endDragTime = 3.4028235e38f;
}

void SingleFingerDragStrategy::OnEndDrag() { endDragTime = Now(); }

bool SingleFingerDragStrategy::IsInsideOfRange(const Vector3& point, bool limitMax, float maxAngle) const {
    return range && RangeGeometry::IsInside(*range, point, limitMax, maxAngle);
}

// With a ramp of 0.2 s, a frame 0.05 s after the begin passes on a quarter of the touch's motion.
// With an inertia time of 0.5 s, a frame 0.25 s after the release passes on sin(45 degrees), about
// 0.71, of the stored delta. A phase of length 0 fails its time test, so its division is not
// reached.
Vector3 SingleFingerDragStrategy::ViewportDelta(const Vector3& current) const {
    const float now = Now();
    if (now < beginDragTime + beginIntertiaTime)
        return (current - lastFrameTouchViewportPos) *
               TweenFuns::Linear((now - beginDragTime) / beginIntertiaTime, 0.0f, 1.0f, 1.0f);
    if (now < endDragTime) return current - lastFrameTouchViewportPos;
    if (now < endDragTime + endInertiaTime)
        return interpolativeTouchViewSpeed * TweenFuns::Sine::easeOut(1.0f - (now - endDragTime) / endInertiaTime, 0.0f, 1.0f, 1.0f);
    return Vector3::zero;
}

// Corners must be ordered so that, seen from a, turning from an inside point to b is a positive
// SignedAngle; the inner and outer side of an edge follow from that. The first match in corner
// order wins, not the nearest edge. Needs a range.
int SingleFingerDragStrategy::SlideAlongBorder(const Vector3& from, const Vector3& to, Vector3& end) const {
    using RangeGeometry::SignedAngle;
    const auto& corners = *range;
    const Vector3 move = to - from;
    const float length = move.magnitude();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector3& a = corners[i];
        const Vector3& b = corners[(i + 1) % corners.size()];
        // The three pairs ask in turn whether the line of the move passes between a and b, whether
        // `from` is on the inner side of the edge, and whether `to` is on the outer side.
        const bool crossing = SignedAngle(move, a - from) >= -Tolerance && SignedAngle(move, b - from) <= Tolerance &&
                              SignedAngle(from - a, b - a) >= -Tolerance && SignedAngle(from - b, a - b) <= Tolerance &&
                              SignedAngle(to - a, b - a) <= Tolerance && SignedAngle(to - b, a - b) >= -Tolerance;
        // The angle from the move to the edge's outward normal: 0 for a move straight at the edge.
        const float beta = SignedAngle(move, Vector3::Cross(b - a, Vector3::down));
        // An edge also matches when the move is long enough to reach one of its corners, a for
        // beta up to 0 and b for beta from 0, even if `to` does not lie beyond it.
        const bool reach = (beta <= Tolerance && length >= (from - a).magnitude()) ||
                           (length >= (from - b).magnitude() && beta >= -Tolerance);
        if (!crossing && !reach) continue;
        // Projects `from` onto the edge, held between the corners: this is the foot from which the
        // slide is measured.
        const float along = Mathf::Clamp(Mathf::Cos(SignedAngle(from - a, b - a) * DegreesToRadians) * (from - a).magnitude(),
                                         0.0f, (b - a).magnitude());
        const Vector3 foot = a + RangeGeometry::Unit(b - a) * along;
        // Positive values run toward a and negative ones toward b, so these bounds keep `end` on
        // the edge.
        const float slide = Mathf::Clamp(length * Mathf::Sin(beta * DegreesToRadians), -(foot - b).magnitude(),
                                         (foot - a).magnitude());
        end = foot + RangeGeometry::Unit(a - b) * slide;
        return static_cast<int>(i);
    }
    return -1;
}

void SingleFingerDragStrategy::LateStep() {
    if (!Running()) return;
    const float now = Now();
    engine::Transform& view = camera->transform();
    const Vector3 current = now < endDragTime && engine::Input::touchCount() > 0 ? TouchViewportPoint() : Vector3::zero;
    const Vector3 delta = ViewportDelta(current);

    const float size = camera->orthographicSize();
    const float pitch = view.eulerAngles().x;
    const Vector3 position = view.position();
    // A viewport delta of 1 spans the view's height, 2 * size. The forward share cancels the
    // vertical part of up, so the height stays and the ground motion is delta.y / sin(pitch): size
    // 5, pitch 30 and delta.y 0.1 move the camera 10 * 0.1 * 2 = 2 units. The minus sign moves it
    // against the finger.
    const Vector3 proposed = position - 2.0f * size *
                                            (view.up() * delta.y + view.forward() * delta.y / Mathf::Tan(pitch * DegreesToRadians) +
                                             view.right() * whRate * delta.x);
    Vector3 reference = lastInRangeCamPos;
    // The border counts as inside here, because a slide ends on it and must be able to start there
    // again. The test of `proposed` below leaves the border out, so a move ending on it goes
    // through the slide.
    if (IsInsideOfRange(position, true, 179.0f)) reference = lastInRangeCamPos = position;
    // Leaves before the touch baseline is updated, which is what lets small motions add up.
    if ((proposed - reference).magnitude() < ShortestMove) return;

    Vector3 final = position;
    showR0 = -1;
    if (IsInsideOfRange(proposed, false, 0.0f)) final = proposed;
    else if (range) showR0 = SlideAlongBorder(reference, proposed, final);
    S000 = reference;
    T000 = proposed;
    T001 = final;
    view.SetPosition(final);
    // After the release the stored delta must stay as it is, because ViewportDelta scales it
    // through the coast. During the drag the baseline advances even if the camera was held at the
    // border, so that motion is not made up later.
    if (now < endDragTime) {
        interpolativeTouchViewSpeed = current - lastFrameTouchViewportPos;
        lastFrameTouchViewportPos = current;
    }
}

void SingleFingerDragStrategy::DrawDebug(engine::DebugDrawing& drawing) const {
    constexpr float Radius = 1.0f;
    drawing.DrawWireSphere(lastInRangeCamPos, Radius, engine::Color::green);
    drawing.DrawWireSphere(S000, Radius, engine::Color::white);
    drawing.DrawWireSphere(T000, Radius, engine::Color::yellow);
    drawing.DrawWireSphere(T001, Radius, engine::Color::red);
    drawing.DrawLine(S000, T000, engine::Color::yellow);
    drawing.DrawLine(S000, T001, engine::Color::red);
    // The range may have changed since the index was stored, so it is checked against the current
    // corner count.
    if (showR0 < 0 || !range || static_cast<std::size_t>(showR0) >= range->size()) return;
    const auto& corners = *range;
    const auto edge = static_cast<std::size_t>(showR0);
    drawing.DrawLine(corners[edge], corners[(edge + 1) % corners.size()], engine::Color::cyan);
}

}  // namespace Ridgefell
