/*
 * Keeps the door's state in _close and a countdown in _timer, and mirrors the state into an
 * animator bool. Trigger events lead to Open, which restarts the countdown; Update runs it down
 * and closes the door.
 */
#include "park/props/AutoOpenDoor.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/physics/Collider.h"

namespace Ridgefell {

void AutoOpenDoor::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Tag", Tag);
    fields.Read("AutoCloseTime", AutoCloseTime);
    fields.Read("CloseConditionName", CloseConditionName);
    fields.Read("isContinuedOpen", isContinuedOpen);
}

// Sends the stored state to a freshly fetched animator, so enabling the object again shows what
// _close says.
void AutoOpenDoor::ShowState() {
    doorAnimator = sceneObject().GetComponent<engine::Animator>();
    if (doorAnimator) doorAnimator->SetBool(CloseConditionName, _close);
}

void AutoOpenDoor::Awake() { ShowState(); }

void AutoOpenDoor::OnEnable() { ShowState(); }

void AutoOpenDoor::Open() {
    _close = false;
    if (doorAnimator) doorAnimator->SetBool(CloseConditionName, false);
    // The countdown is set anew, not extended: with 2 s, a second tourist entering 1.5 s after the
    // first makes the door close about 3.5 s after the first entry.
    _timer = AutoCloseTime;
}

void AutoOpenDoor::OnTriggerEnter(engine::Collider& other) {
    if (other.sceneObject().CompareTag(Tag)) Open();
}

void AutoOpenDoor::OnTriggerStay(engine::Collider& other) {
    if (isContinuedOpen && other.sceneObject().CompareTag(Tag)) Open();
}

void AutoOpenDoor::Update() {
    if (_close) return;
    _timer -= engine::Time::deltaTime();
    if (_timer >= 0.0f) return;
    _close = true;
    if (doorAnimator) doorAnimator->SetBool(CloseConditionName, true);
}

}  // namespace Ridgefell
