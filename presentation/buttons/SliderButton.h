#pragma once
// A two-state slide switch: a click sets the handle moving `moveSpeed` of the track a frame
// (frame-rate bound) towards the other side; on arrival the state flips (`left`: highlighted
// sprites, value 0; `right`: pressed sprites, value 1) and `OnChange` is raised. With `lucency`
// a press makes the background and handle slightly transparent until release. It takes drag
// events, so a drag that starts on it does not scroll an enclosing view. Main thread; lives
// with its scene object.
//
// Editor fields: "BgImg", "handleImg" (objects with images), "BgHighlightedSprite",
// "BgPressedSprite", "handleHighlightedSprite", "handlePressedSprite" (sprite assets),
// "handleParent", "handle" (objects with UI rectangles), "moveSpeed" (0.1), "value" (0),
// "lucency" (false).

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Vostra {

enum class handlerState { left = 0, right = 1 };

class SliderButton : public engine::Component,
                     public engine::IPointerClickHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IDragHandler,
                     public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Image> BgImg, handleImg;
    engine::Handle<engine::Sprite> BgHighlightedSprite, BgPressedSprite, handleHighlightedSprite, handlePressedSprite;
    engine::Handle<engine::RectTransform> handleParent, handle;
    float moveSpeed = 0.1f;
    float value = 0.0f;
    bool lucency = false;
    engine::ActionEvent OnChange;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData&) override {}
    // 0: the left state, 1: the right state; any other value only moves the handle there.
    void changeState(float v);
    // The click of a scene binding.
    void OnClick() { isMove = true; }
    // One step of the handle, without the arrival test.
    void StartMove();

    handlerState state() const { return nowState; }
    bool moving() const { return isMove; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetAlphas(float background, float handleAlpha);

    engine::Handle<engine::SceneObject> bgObject_, handleImageObject_, handleParentObject_, handleObject_;
    float handleParentWidth = 0.0f;
    bool isMove = false;
    engine::Color color = engine::Color::white;
    handlerState nowState = handlerState::left;
};

}  // namespace Vostra
