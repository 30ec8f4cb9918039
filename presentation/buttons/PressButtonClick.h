#pragma once
// Hold buttons on unscaled time. PressButtonClick raises its click event every frame while held
// (none on release), `PointerDown` and `PointerUp` once per press, and grows `root` to `maxScale`
// within `dowmDutation` of the press and back to 1 within `upDuration` of the release (or of
// the pointer leaving it); a held
// button that stops running or becomes not interactable drops its press. PressDownhillButtonClick
// only records its press and release times; its click is the ordinary one. Both need `root` set
// (in the scene or by SetRoot) for any animation. Main thread; each lives with its scene object.

#include <functional>

#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Button.h"

namespace Ridgefell {

class PressDownhillButtonClick : public engine::Button {
public:
    bool isPressDown = false;
    float UpBegin = 1000000.0f;
    float DownBegin = 1000000.0f;
    float upDuration = 0.05f;
    float dowmDutation = 0.05f;
    engine::Handle<engine::Transform> root;
    bool isDownAnim = false;
    bool isUpAnim = false;
    float maxScale = 1.5f;

    void SetRoot(engine::Handle<engine::Transform> target) { root = std::move(target); }
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // Starts the release animation's clock.
    void BeginRelease();
};

class PressButtonClick : public PressDownhillButtonClick, public engine::IPointerExitHandler {
public:
    std::function<void()> PointerDown;
    std::function<void()> PointerUp;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // Leaving the button ends a press as a release does.
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // No click on release.
    void OnPointerClick(engine::PointerEventData&) override {}
    // Ends a press as a release does, without the animation.
    void PointerComplete();
    // Raises PointerUp only.
    void PointerExit();

protected:
    void Update() override;
};

}  // namespace Ridgefell
