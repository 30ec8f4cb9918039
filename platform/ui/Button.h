#pragma once
// A UI button: a click of the left button (or a tap) on a running, interactable button raises
// `onClick`. Main thread; lives with its scene object.

#include "platform/engine/Event.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    ActionEvent onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // Raises onClick when the button runs and is interactable, as a click does.
    void Press();
};

}  // namespace engine
