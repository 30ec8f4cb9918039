#pragma once
// The physics strike of the challenge race: the struck rider is paused, its animator stopped, and
// it is launched as a physics body (MyRigidbody) along its "Root" forward and straight up, spinning
// about the world forward axis; before the launch the predicted path is drawn on the skill's line
// (the skill's own position, then the predicted points) each frame. Nothing in the skill ends a
// launch or calls `complete`. Main thread; lives with its object; the line renderer is taken from
// the skill's own object when it is created.
//
// Editor fields: "IsTest", "stepCount", "calculateCountPerStep", "addedSpeed", "addedForce",
// "drag", "mass", "revolveSpeed".

#include <functional>

#include "park/race/skills/MyRigidbody.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class SingleStrikeSkill : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    bool IsTest = false;  // a request to launch, handled once per frame
    int stepCount = 0;
    int calculateCountPerStep = 0;
    engine::Vector3 addedSpeed;  // z along the rider's forward, y straight up, x unused
    engine::Vector3 addedForce;  // counted once into the predicted start velocity
    float drag = 0.0f;           // given to the body after each prediction
    float mass = 10.0f;
    float revolveSpeed = 10.0f;  // degrees per second about the world forward axis
    engine::Handle<engine::Camera> m_camera;  // held for the scripts

    // Takes the rider's body (adding what is missing), pauses its race, stops its animator, draws
    // the predicted path and launches it.
    void RegisterObject(engine::Handle<engine::SceneObject> tourist, std::function<void()> complete);
    bool IsPlay() const { return isPlay; }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 LaunchVelocity() const;
    void DrawLine();
    void Launch();

    engine::Handle<engine::LineRenderer> line;
    std::function<void()> complete;
    engine::Handle<engine::SceneObject> tourist;
    engine::Handle<MyRigidbody> myRigidbody;
    engine::Handle<engine::Rigidbody> m_rigidbody;
    bool isPlay = false;
};

}  // namespace Ridgefell
