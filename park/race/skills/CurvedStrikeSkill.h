#pragma once
// What the two curved strikes of the challenge race share (SingleStrikeBroadsideSkill,
// SingleStrikeCentreSkill): the struck rider is paused, its animator stopped and its object
// hidden while a copy of its "Root" (the objects of its particle systems deactivated) flies
// under the carrier object's spinning "ResetRoot" along a curve from the rider's place towards
// an aim point beyond the camera; then the rider comes back, resumes and `complete` is called.
// The flight's clock runs at `_speedCurve`(t) over the flight fraction t; a rate of 0 or less
// counts as 1, so every flight ends once the clock has reached `duration`. A new
// RegisterObject or `isTest` during a flight sets the flight up again (with a further copy).
// A strike without both riders, the camera, the carrier or an anchor is logged and does
// nothing. Main thread; lives with its object; the line renderer is taken from the skill's own
// object when it is created.
//
// Editor fields: "singleStrikeTourist", "_beginPosTrans", "_endPosTrans" ({"$object": path}),
// "RandomRevolveAngle", "randomResult" ([x, y]), "duration", "_height", "deviationValue",
// "deviationV3", "_posYCurve", "_speedCurve", "_revolveSpeedCurve" (keyframe curves).

#include <functional>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/resource/LoadAssetCallbacks.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class CurvedStrikeSkill : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Vector2 RandomRevolveAngle{180.0f, 2400.0f};  // range of the total spin, degrees
    float duration = 0.0f;                                 // length of the flight on its clock
    float _height = 0.0f;                                  // scale of `_posYCurve`
    engine::Vector2 randomResult;       // range of the blend from the strike towards the camera direction
    float deviationValue = 12.0f;       // distance of the aim point beyond the camera
    engine::Vector3 deviationV3;        // offset added to the aim point
    bool isTest = false;                // request: set the flight up again (handled once per frame)
    bool resume = false;                // request: put the struck rider back at the begin anchor
    engine::Vector3 finalForward;       // the flight direction
    engine::Quaternion strikeResult;    // looking from the striking towards the struck rider
    engine::Quaternion cameraResult;    // looking from the struck rider towards the aim point
    float testTimer = 0.0f;             // frame times of all flights

    // Starts the strike of `currentTran` on `targetTran`, aiming by `camera`; `effectObj` (may
    // be empty) is attached to the flying copy; `complete` is called when the flight has ended.
    void RegisterObject(engine::Handle<engine::Transform> currentTran, engine::Handle<engine::Transform> targetTran,
                        engine::Handle<engine::Camera> camera, framework::Asset effectObj,
                        std::function<void()> complete);

protected:
    void Awake() override;
    void Update() override;

    // Run when a strike is registered, before the flight is set up.
    virtual void Struck() {}
    // The aim point's height, given the centre form's aim point and the struck rider's position.
    virtual float AimHeight(const engine::Vector3& aim, const engine::Vector3& struck) const = 0;
    // Run when the flight has ended, before the struck rider comes back.
    virtual void Landed() {}

    engine::Handle<engine::Transform> currentTran;  // the striking rider
    engine::Handle<engine::SceneObject> singleStrikeRootObj;  // the flying copy of the struck "Root"

private:
    // False (logged) when a rider, the camera, the carrier or an anchor is missing.
    bool CanFly() const;
    void Move();
    engine::Routine Fly();
    void Complete();
    void PlaceCarrier(const engine::Vector3& position);

    engine::Handle<engine::Transform> targetTran;  // the struck rider
    engine::Handle<engine::SceneObject> singleStrikeTourist;  // the carrier, with its child "ResetRoot"
    engine::Handle<engine::SceneObject> _beginPosTrans, _endPosTrans;
    engine::AnimationCurve _posYCurve, _speedCurve, _revolveSpeedCurve;
    engine::Handle<engine::LineRenderer> line;
    engine::Handle<engine::Camera> m_Camera;
    framework::Asset effectObj;
    std::function<void()> complete;
    engine::RoutineId flight;
};

}  // namespace Ridgefell
