/*
 * Runs a switch around one quantity, `value`, the handle's place along its track from 0 to 1.
 * Scene data first yields object handles, Awake turns them into components and Start measures the
 * track, so these come before Update can place the handle. A click merely raises `isMove`; Update
 * then steps `value` until it reaches an end, where changeState settles the sprites and the next
 * direction before listeners are told.
 */
#include "presentation/buttons/SliderButton.h"

#include "platform/engine/SceneObject.h"
#include "platform/framework/resource/SpriteAssets.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Vostra {
namespace {

engine::Handle<engine::Sprite> ReadSprite(const framework::SceneFields& fields, const char* name) {
    framework::Asset asset;
    fields.Read(name, asset);
    return framework::SpriteAssets::Of(asset);
}

// Keeps a component that is already set, so one assigned before Awake wins over the scene's
// object.
template <class T>
void TakeComponent(engine::Handle<T>& field, const engine::Handle<engine::SceneObject>& object) {
    if (!field && object) field = object->GetComponent<T>();
}

}  // namespace

void SliderButton::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("BgImg", bgObject_);
    fields.Read("handleImg", handleImageObject_);
    BgHighlightedSprite = ReadSprite(fields, "BgHighlightedSprite");
    BgPressedSprite = ReadSprite(fields, "BgPressedSprite");
    handleHighlightedSprite = ReadSprite(fields, "handleHighlightedSprite");
    handlePressedSprite = ReadSprite(fields, "handlePressedSprite");
    fields.Read("handleParent", handleParentObject_);
    fields.Read("handle", handleObject_);
    fields.Read("moveSpeed", moveSpeed);
    fields.Read("value", value);
    fields.Read("lucency", lucency);
}

void SliderButton::Awake() {
    // The parts of the objects the scene data names exist once the whole object is built.
    TakeComponent(BgImg, bgObject_);
    TakeComponent(handleImg, handleImageObject_);
    TakeComponent(handleParent, handleParentObject_);
    TakeComponent(handle, handleObject_);
}

void SliderButton::Start() {
    isMove = false;
    // Twice the parent's `sizeDelta` width is the handle's full travel: a `sizeDelta` of 40 gives
    // x 0 at value 0 and x 80 at value 1.
    if (handleParent) handleParentWidth = handleParent->sizeDelta().x * 2.0f;
}

void SliderButton::OnPointerClick(engine::PointerEventData&) { OnClick(); }

void SliderButton::SetAlphas(float background, float handleAlpha) {
    if (BgImg) BgImg->SetColor({color.r, color.g, color.b, background});
    if (handleImg) handleImg->SetColor({color.r, color.g, color.b, handleAlpha});
}

void SliderButton::OnPointerDown(engine::PointerEventData&) {
    if (lucency) SetAlphas(0.9f, 0.95f);
}

void SliderButton::OnPointerUp(engine::PointerEventData&) {
    if (lucency) SetAlphas(1.0f, 1.0f);
}

// Direction comes from the last settled state, so a second click during a move does not reverse
// it. With `moveSpeed` 0.25 a move from 0 arrives on the fourth frame.
void SliderButton::StartMove() { value += nowState == handlerState::left ? moveSpeed : -moveSpeed; }

void SliderButton::Update() {
    if (isMove) {
        StartMove();
        if (value <= 0.0f || value >= 1.0f) {
            const float end = value <= 0.0f ? 0.0f : 1.0f;
            // Snapping gives exactly 0 or 1, which changeState tests for equality. `isMove` drops
            // before `OnChange` is raised, so a listener may start the next move.
            value = end;
            isMove = false;
            changeState(end);
            OnChange.Invoke();
        }
    }
    if (handle) handle->SetAnchoredPosition({handleParentWidth * value, 0.0f});
}

void SliderButton::changeState(float v) {
    if (v == 0.0f || v == 1.0f) {
        const bool right = v == 1.0f;
        if (BgImg) BgImg->SetSprite(right ? BgPressedSprite : BgHighlightedSprite);
        if (handleImg) handleImg->SetSprite(right ? handlePressedSprite : handleHighlightedSprite);
        nowState = right ? handlerState::right : handlerState::left;
    }
    value = v;
}

}  // namespace Vostra
