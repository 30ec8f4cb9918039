/*
 * Each Update reduces the input to a change of scale `d` and a screen point `centre`, moves the
 * pivot to that point where the content is large enough, and then sets the scale. Scaling works
 * about the pivot, so the pivot has to move first for the point under the fingers or the mouse to
 * stay in place. The drag handlers are separate and only pass events on to the scroll view.
 */
#include "presentation/buttons/PinchZoom.h"

#include <algorithm>

#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ui/RectTransformUtility.h"

namespace Ridgefell {

PinchZoom::PinchZoom()
    : screenWidth(static_cast<float>(engine::Screen::width())), screenHeight(static_cast<float>(engine::Screen::height())) {}

void PinchZoom::Awake() {
    uiRect = sceneObject().GetComponent<engine::RectTransform>();
    if (!uiRect) return;
    const engine::Vector2 size = uiRect->rect().size();
    // The larger of the two ratios wins, so both sides stay covered: a screen 1920 wide and
    // content 2400 wide raise a zoomMin of 0.5 to 0.8. A side of zero length is skipped, as it
    // would divide by zero.
    if (size.x > 0.0f) zoomMin = std::max(zoomMin, screenWidth / size.x);
    if (size.y > 0.0f) zoomMin = std::max(zoomMin, screenHeight / size.y);
}

// Each enabling drops the zoom reached before.
void PinchZoom::OnEnable() { transform().SetLocalScale(engine::Vector3::one * zoomDefault); }

void PinchZoom::OnBeginDrag(engine::PointerEventData& eventData) {
    if (scrollRect && engine::Input::touchCount() <= 1) scrollRect->OnBeginDrag(eventData);
}

void PinchZoom::OnDrag(engine::PointerEventData& eventData) {
    if (scrollRect && engine::Input::touchCount() <= 1) scrollRect->OnDrag(eventData);
}

void PinchZoom::OnEndDrag(engine::PointerEventData& eventData) {
    // No finger count is tested here, so a drag begun with one finger is still closed when a
    // second one is down.
    if (scrollRect) scrollRect->OnEndDrag(eventData);
}

void PinchZoom::SetPivot(engine::RectTransform& rect, const engine::Vector2& pivot) {
    const engine::Vector2 size = rect.rect().size();
    const engine::Vector3 scale = rect.transform().localScale();
    const engine::Vector2 old = rect.pivot();
    // The way from the new pivot to the old one, scaled and then turned by the rotation because
    // the anchored position is not measured along the rectangle's own axes. For a width of 1000 at
    // scale 0.8, unrotated, moving the pivot from 0.5 to 0.75 gives -200, so the position below
    // grows by 200.
    const engine::Vector3 shift = rect.transform().localRotation() *
                                  engine::Vector3{scale.x * (old.x - pivot.x) * size.x, scale.y * (old.y - pivot.y) * size.y, 0.0f};
    rect.SetPivot(pivot);
    // The element keeps its transform on the pivot's place: moving that place moves it back.
    rect.SetAnchoredPosition(rect.anchoredPosition() - engine::Vector2(shift));
}

void PinchZoom::Update() {
    if (!Enable || !uiRect || !scrollRect || !scrollRect->horizontal) return;
    float d = 0.0f;
    engine::Vector2 centre;
    if (engine::Input::touchCount() == 2) {
        const auto first = engine::Input::GetTouch(0);
        const auto second = engine::Input::GetTouch(1);
        const float now = (first.position - second.position).magnitude();
        // Taking each finger's movement off its position gives the distance before that movement.
        // Fingers now 300 apart and 200 before give d = 100 x 0.001 = 0.1.
        const float before = ((first.position - first.deltaPosition) - (second.position - second.deltaPosition)).magnitude();
        d = (now - before) * zoomSpeedPinch;
        centre = (first.position + second.position) / 2.0f;
    }
    // A turn of the wheel replaces a pinch of the same frame, and with the mouse outside the
    // screen the whole step is dropped.
    if (const float wheel = engine::Input::mouseScrollDelta().y; wheel != 0.0f) {
        const engine::Vector3 mouse = engine::Input::mousePosition();
        if (mouse.x < 0.0f || mouse.y < 0.0f || mouse.x > screenWidth || mouse.y > screenHeight) return;
        d = wheel * zoomSpeedMouseScrollWheel;
        centre = {mouse.x, mouse.y};
    }
    // Without a change of scale the pivot stays where it is too.
    if (d == 0.0f) return;
    const auto parent = uiRect->parentRect();
    const engine::Vector3 scale = transform().localScale();
    const engine::Vector2 size = uiRect->rect().size();
    if (parent) {
        const engine::Vector2 parentSize = parent->rect().size();
        const engine::Vector3 parentScale = parent->transform().localScale();
        // Both sides must exceed the parent's; otherwise the zoom works about the pivot already
        // set.
        if (size.x * scale.x > parentSize.x * parentScale.x && size.y * scale.y > parentSize.y * parentScale.y) {
            engine::Vector2 local;
            engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*uiRect, centre, nullptr, local);
            const engine::Vector2 pivot = uiRect->pivot();
            // The local point is measured from the pivot, so adding pivot x size measures it from
            // the rectangle's corner. With a width of 1000, a pivot of 0.5 and a local x of 250
            // the new pivot is 750 / 1000 = 0.75. The clamp keeps the pivot inside the content
            // when the point lies beside it.
            SetPivot(*uiRect, {std::clamp((local.x + pivot.x * size.x) / size.x, 0.0f, 1.0f),
                               std::clamp((local.y + pivot.y * size.y) / size.y, 0.0f, 1.0f)});
        }
    }
    // x stands for both axes, and z keeps its value. With zoomMax at 0.9, a scale of 0.85 and d =
    // 0.1 give 0.9, not 0.95.
    const float zoom = engine::Mathf::Clamp(scale.x + d, zoomMin, zoomMax);
    transform().SetLocalScale({zoom, zoom, scale.z});
}

}  // namespace Ridgefell
