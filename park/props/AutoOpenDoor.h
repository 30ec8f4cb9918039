#pragma once
// A door that opens when a collider with its tag enters its trigger and closes AutoCloseTime
// seconds later (scaled time); with isContinuedOpen a tagged collider staying inside keeps it
// open. The door's animator shows the state through the bool parameter CloseConditionName.
// Main thread; trigger events arrive after the physics step.

#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/physics/ContactListener.h"

namespace Ridgefell {

class AutoOpenDoor : public engine::Component, public engine::ContactListener, public framework::EditorFields {
public:
    // Editor fields: "Tag", "AutoCloseTime", "CloseConditionName", "isContinuedOpen".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    std::string Tag = "Tourist";
    engine::Handle<engine::Animator> doorAnimator;
    float AutoCloseTime = 2.0f;
    std::string CloseConditionName = "Close";
    bool isContinuedOpen = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ShowState();
    void Open();

    float _timer = 0.0f;
    bool _close = true;
};

}  // namespace Ridgefell
