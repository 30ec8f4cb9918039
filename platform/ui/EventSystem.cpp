/*
 * Turns touches or the mouse into UI events by keeping one record per pointer across frames. Each
 * Update casts at the pointer's position, settles enter and exit for the first hit, then handles a
 * press, and last either the release or the drag. Press stores the targets that Release and Drag
 * use later, and a drag that begins cancels the click Release would send. One static handle,
 * shared by all instances, remembers the system enabled last.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Find.h"
#include "platform/engine/Input.h"
#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/ExecuteEvents.h"

namespace engine {
namespace {

Handle<EventSystem>& Current() {
    static Handle<EventSystem> current;
    return current;
}

}  // namespace

Handle<EventSystem> EventSystem::current() {
    const auto& system = Current();
    return system && system->isActiveAndEnabled() ? system : Handle<EventSystem>{};
}

void EventSystem::OnEnable() { Current() = Handle<EventSystem>::From(this); }

void EventSystem::OnDisable() {
    // An older system being disabled must not clear the handle of one enabled after it.
    if (Current().get() == this) Current() = {};
    pointers_.clear();
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    auto raycasters = FindObjectsByType<BaseRaycaster>();
    std::erase_if(raycasters, [](const Handle<BaseRaycaster>& raycaster) { return !raycaster->isActiveAndEnabled(); });
    // Stable, so raycasters of equal priority keep the order in which they were found.
    std::stable_sort(raycasters.begin(), raycasters.end(), [](const auto& a, const auto& b) {
        return a->sortOrderPriority() > b->sortOrderPriority();
    });
    for (const auto& raycaster : raycasters) raycaster->Raycast(eventData, results);
}

void EventSystem::Update() {
    const auto& touches = Input::touches();
    for (const Touch& touch : touches)
        ProcessPointer(touch.fingerId, touch.position, touch.phase == TouchPhase::Began,
                       touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled);
    // The mouse is skipped in any frame with touches, including the one in which the last finger
    // lifts.
    if (!touches.empty()) return;
    const Vector3 mouse = Input::mousePosition();
    ProcessPointer(-1, {mouse.x, mouse.y}, Input::GetMouseButtonDown(0), Input::GetMouseButtonUp(0));
}

void EventSystem::ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released) {
    // Builds a record only for a new id; a known pointer keeps its press, drag and hover state
    // from earlier frames.
    auto [entry, added] = pointers_.try_emplace(pointerId, Handle<EventSystem>::From(this));
    PointerEventData& pointer = entry->second;
    pointer.pointerId = pointerId;
    // A new pointer has no earlier position, so its first delta is zero rather than a jump from
    // the origin.
    pointer.delta = added ? Vector2::zero : position - pointer.position;
    pointer.position = position;
    pointer.used = false;
    RaycastAll(pointer, hits_);
    // Results are ordered by raycaster first, so the front hit comes from the highest raycaster
    // that hit something, even if a lower one has a smaller distance.
    pointer.pointerCurrentRaycast = hits_.empty() ? RaycastResult{} : hits_.front();
    // Runs before Press, so an object gets its enter event before its down event.
    EnterAndExit(pointer, pointer.pointerCurrentRaycast.gameObject);
    if (pressed) Press(pointer);
    if (released) {
        Release(pointer);
        // The mouse still exists after its button goes up, so its record and hover stay; a lifted
        // finger exits everything and is forgotten.
        if (pointerId < 0) return;
        EnterAndExit(pointer, {});
        pointers_.erase(pointerId);
        return;
    }
    Drag(pointer);
}

void EventSystem::EnterAndExit(PointerEventData& pointer, const Handle<SceneObject>& target) {
    if (!target || !pointer.pointerEnter) {
        // The list is emptied before the handlers run, and the loop walks the old contents.
        for (const auto& object : std::exchange(pointer.hovered, {}))
            ExecuteEvents::Execute<IPointerExitHandler>(object, pointer, ExecuteEvents::pointerExitHandler);
        pointer.pointerEnter = {};
        if (!target) return;
    }
    if (pointer.pointerEnter == target) return;
    // The nearest object at or above both the object left and the one entered.
    const Transform* common = nullptr;
    // Climbs from the object left until the target lies under the current node. Moving from
    // Panel/A to Panel/B stops at Panel, so A exits, B enters and Panel hears nothing. Without a
    // shared ancestor, common stays null and both loops below run to the root.
    for (const Transform* at = pointer.pointerEnter ? &pointer.pointerEnter->transform() : nullptr; at && !common;
         at = at->parent())
        if (target->transform().IsChildOf(*at)) common = at;
    for (Transform* at = pointer.pointerEnter ? &pointer.pointerEnter->transform() : nullptr; at && at != common;
         at = at->parent()) {
        const auto object = Handle<SceneObject>::From(&at->sceneObject());
        ExecuteEvents::Execute<IPointerExitHandler>(object, pointer, ExecuteEvents::pointerExitHandler);
        std::erase(pointer.hovered, object);
    }
    pointer.pointerEnter = target;
    for (Transform* at = &target->transform(); at && at != common; at = at->parent()) {
        const auto object = Handle<SceneObject>::From(&at->sceneObject());
        ExecuteEvents::Execute<IPointerEnterHandler>(object, pointer, ExecuteEvents::pointerEnterHandler);
        pointer.hovered.push_back(object);
    }
}

void EventSystem::Press(PointerEventData& pointer) {
    const auto& hit = pointer.pointerCurrentRaycast.gameObject;
    pointer.eligibleForClick = true;
    pointer.dragging = false;
    pointer.pressPosition = pointer.position;
    pointer.pointerPressRaycast = pointer.pointerCurrentRaycast;
    auto pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, pointer, ExecuteEvents::pointerDownHandler);
    // An object that handles clicks but not down events still becomes the press target, which
    // Release needs for a click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    pointer.pointerPress = pressed;
    pointer.rawPointerPress = hit;
    // Only remembered here; no drag event is sent until the pointer has moved far enough.
    pointer.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
}

void EventSystem::Release(PointerEventData& pointer) {
    ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress, pointer, ExecuteEvents::pointerUpHandler);
    const auto clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(pointer.pointerCurrentRaycast.gameObject);
    // The handler is looked up again under the pointer, so releasing on another child of the same
    // button still clicks. The first test matters because two empty handles could otherwise match.
    // If a child with its own down handler took the press, the handles differ and no click is
    // sent.
    if (pointer.pointerPress && pointer.pointerPress == clickHandler && pointer.eligibleForClick) {
        ++pointer.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(pointer.pointerPress, pointer, ExecuteEvents::pointerClickHandler);
    }
    if (pointer.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(pointer.pointerDrag, pointer, ExecuteEvents::endDragHandler);
    // The mouse record lives on, so the press state has to be reset for its next press.
    pointer.pointerPress = {};
    pointer.rawPointerPress = {};
    pointer.pointerDrag = {};
    pointer.eligibleForClick = false;
    pointer.dragging = false;
}

void EventSystem::Drag(PointerEventData& pointer) {
    if (!pointer.pointerDrag) return;
    if (!pointer.dragging) {
        const float threshold = static_cast<float>(pixelDragThreshold_);
        // Compares squares to avoid a root: with threshold 10, a move of (6, 8) gives 100, which
        // is not below 100, so the drag begins.
        if ((pointer.position - pointer.pressPosition).sqrMagnitude() < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(pointer.pointerDrag, pointer, ExecuteEvents::beginDragHandler);
        pointer.dragging = true;
        // When the drag belongs to another object, such as a list around a button, the pressed
        // object gets its up event now. Clearing pointerPress below keeps Release from sending it
        // a second one.
        if (pointer.pointerPress != pointer.pointerDrag)
            ExecuteEvents::Execute<IPointerUpHandler>(pointer.pointerPress, pointer, ExecuteEvents::pointerUpHandler);
        // Applies even when one object takes both press and drag: it still gets its up event on
        // release, but no click.
        pointer.eligibleForClick = false;
        if (pointer.pointerPress != pointer.pointerDrag) pointer.pointerPress = {};
    }
    // A pointer held still sends no drag events; the frame that begins a drag can also send the
    // first one.
    if (pointer.delta != Vector2::zero)
        ExecuteEvents::Execute<IDragHandler>(pointer.pointerDrag, pointer, ExecuteEvents::dragHandler);
}

}  // namespace engine
