#pragma once
// The base of the UI controls that take input: a control is interactable while its own flag is
// set and every canvas group above it allows interaction (CanvasGroup.h). It keeps whether a
// pointer holds it down. `targetGraphic` is the graphic that shows its state (the first graphic
// on its object when not set). Main thread; lives with its scene object.
//
// Editor fields: "interactable" (true).

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool isPointerDown() const { return pointerDown_; }

    Handle<Graphic> targetGraphic() const;
    void SetTargetGraphic(Handle<Graphic> graphic) { targetGraphic_ = std::move(graphic); }
    // The target graphic as an image; empty when it is not one.
    Handle<Image> image() const { return targetGraphic().As<Image>(); }

    // The left button (or a finger) presses and releases the control.
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;

protected:
    void OnDisable() override { pointerDown_ = false; }

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    Handle<Graphic> targetGraphic_;
};

}  // namespace engine
