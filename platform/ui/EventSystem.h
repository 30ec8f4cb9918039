#pragma once
// The UI event system of the scene: ray casts through every running raycaster, and once per
// frame (its Update) turns the touches, or the mouse when no finger is down, into pointer
// events on the objects under them: enter and exit as the pointer comes over an object or
// leaves it (on the object and each parent up to, not including, the one it shares with the
// object left; a lifted finger leaves everything), down and up on the nearest handler at or
// above the object hit, a click when the pointer goes up over the object that took the press
// and no drag began, and begin-drag, drag and end-drag on the nearest drag handler once the
// pointer moved `pixelDragThreshold` pixels from where it went down. Pointers are kept by finger id (the
// mouse is -1). `current` is the event system enabled last. Main thread; lives with its scene
// object.

#include <map>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/ui/EventData.h"

namespace engine {

class EventSystem : public Component {
public:
    // The event system enabled last, while it runs; empty otherwise.
    static Handle<EventSystem> current();

    // Hits of every running raycaster at the record's position: raycasters of greater sort order
    // first, each raycaster's hits in its own order. `results` is cleared first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // One pointer's frame: its press, its move and drag, its release.
    void ProcessPointer(int pointerId, const Vector2& position, bool pressed, bool released);
    // Exits what the pointer left and enters what it came over (nothing: it left everything).
    void EnterAndExit(PointerEventData& pointer, const Handle<SceneObject>& target);
    void Press(PointerEventData& pointer);
    void Release(PointerEventData& pointer);
    void Drag(PointerEventData& pointer);

    int pixelDragThreshold_ = 10;
    std::map<int, PointerEventData> pointers_;
    std::vector<RaycastResult> hits_;
};

}  // namespace engine
