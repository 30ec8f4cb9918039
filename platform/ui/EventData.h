#pragma once
// The records that the UI event system hands to event handlers: the base record, one hit of a
// ray cast through the raycasters, and the record of one pointer (a finger or the mouse) with
// its press, drag and click state. Plain values owned by the event system or the caller; main
// thread.

#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

class BaseRaycaster;
class EventSystem;

class BaseEventData {
public:
    explicit BaseEventData(Handle<EventSystem> eventSystem = {}) : eventSystem_(std::move(eventSystem)) {}
    virtual ~BaseEventData() = default;

    const Handle<EventSystem>& currentEventSystem() const { return eventSystem_; }
    // Set by a handler that consumed the event.
    bool used = false;
    void Use() { used = true; }

private:
    Handle<EventSystem> eventSystem_;
};

struct RaycastResult {
    Handle<SceneObject> gameObject;
    Handle<BaseRaycaster> module;
    float distance = 0.0f;
    // Draw order within the raycaster: greater is nearer the viewer.
    int depth = 0;
    int sortingOrder = 0;
    Vector3 worldPosition;
    Vector2 screenPosition;
    bool isValid() const { return static_cast<bool>(gameObject); }
};

enum class InputButton { Left, Right, Middle };

class PointerEventData : public BaseEventData {
public:
    using BaseEventData::BaseEventData;

    // The finger id of a touch; -1 for the mouse.
    int pointerId = -1;
    InputButton button = InputButton::Left;
    // Pixels from the lower left of the screen.
    Vector2 position;
    // Movement since the last frame.
    Vector2 delta;
    Vector2 pressPosition;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // The object the pointer entered last, and it with the parents it entered with it.
    Handle<SceneObject> pointerEnter;
    std::vector<Handle<SceneObject>> hovered;
    // The object that received the press, the object under the press and the drag's receiver.
    Handle<SceneObject> pointerPress;
    Handle<SceneObject> rawPointerPress;
    Handle<SceneObject> pointerDrag;
    bool eligibleForClick = false;
    bool dragging = false;
    int clickCount = 0;
};

}  // namespace engine
