#pragma once
// The raycaster of a canvas (on the canvas's object): hits every graphic of the canvas that is a
// raycast target, running and under the pointer, the last drawn (later in the hierarchy) first.
// The event camera is the canvas's world camera, none for an overlay. Main thread.

#include "platform/ui/BaseRaycaster.h"
#include "platform/ui/Canvas.h"

namespace engine {

class GraphicRaycaster : public BaseRaycaster {
public:
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    const Camera* eventCamera() const override;
    // The canvas's sorting order.
    int sortOrderPriority() const override;

private:
    Handle<Canvas> canvas() const { return sceneObject().GetComponent<Canvas>(); }
};

}  // namespace engine
