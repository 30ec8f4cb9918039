#pragma once
// A source of pointer hits for the event system (EventSystem::RaycastAll asks every running
// one). Main thread; lives with its scene object.

#include <vector>

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/ui/EventData.h"

namespace engine {

class BaseRaycaster : public Component {
public:
    // Appends the hits under the pointer, nearest first.
    virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
    // The camera the hits are seen through; null for a screen-space overlay.
    virtual const Camera* eventCamera() const = 0;
    // Raycasters of greater order come first in the event system's list.
    virtual int sortOrderPriority() const { return 0; }
};

}  // namespace engine
