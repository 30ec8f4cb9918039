#pragma once
// Small components around the park camera, each on its own object. Main thread; each lives with
// its scene object.
// - CameraSize: a size set in the scene for the scripts to read.
// - FollowMainCameraSize: keeps its camera's orthographic size at the main camera's.
// - ShakeCamera: while enabled (from each enable on, for `setShakeTime` seconds of scaled time)
//   jitters its camera's viewport rectangle at most `shakeFps` times a second, by
//   `shakeDelta` x (`shakeLevel` x r - 1) per axis with r uniform in [0, 1]; then disables itself
//   and puts the rectangle back to (0, 0, 1, 1).
// - ObjectRotate: turns its object about its own up axis by `rotationSpeed` degrees a second
//   (scaled), from the local angles (0, `StartAngle`, 0).
// - TouchRotate: a turntable the player can spin. A drag over its object (a UI drag target)
//   turns `obj` about its own down axis by `speed` degrees per pixel of horizontal pointer
//   movement; while no drag runs, `obj` turns about its own up axis by `rotationSpeed` degrees a
//   second (scaled) in each late update. Nothing turns while `obj` is unset.
// - CameraDist: keeps the depth of field of `postProcessVolume`'s profile (taken at start)
//   focused on `touristTarget`: each frame the focus distance is the distance from its own object
//   to the target. Nothing happens without a target or without depth-of-field settings.
//
// Editor fields: CameraSize "_CameraSize"; ShakeCamera "shakeLevel" (3), "setShakeTime" (0.5),
// "shakeFps" (45); ObjectRotate "rotationSpeed" (0), "StartAngle" (-90); TouchRotate "obj" (the
// object turned), "speed" (0), "rotationSpeed" (0); CameraDist "postProcessVolume" (the object with
// the volume), "camera" (the object with the camera), "touristTarget" (an object).

#include <memory>

#include "platform/camera/Camera.h"
#include "platform/camera/PostProcessVolume.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"

namespace Ridgefell {

class CameraSize : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    float _CameraSize = 0.0f;
};

class FollowMainCameraSize : public engine::Component {
public:
    engine::Handle<engine::Camera> main;
    engine::Handle<engine::Camera> self;

protected:
    void Start() override;
    void Update() override;
};

class ShakeCamera : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    int shakeLevel = 3;
    float setShakeTime = 0.5f;
    float shakeFps = 45.0f;
    bool isshakeCamera = false;
    float fps = 0.0f;
    float shakeTime = 0.0f;
    float frameTime = 0.0f;
    float shakeDelta = 0.005f;
    engine::Handle<engine::Camera> selfCamera;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

class ObjectRotate : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Local angles (0, StartAngle, 0).
    void ResetAngle();

    float rotationSpeed = 0.0f;
    float StartAngle = -90.0f;

protected:
    void Start() override { ResetAngle(); }
    void LateUpdate() override;
};

class TouchRotate : public engine::Component,
                    public framework::EditorFields,
                    public engine::IDragHandler,
                    public engine::IEndDragHandler {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // `obj`'s local angles (0, -90, 0).
    void ResetAngle();

    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    engine::Handle<engine::Transform> obj;
    float speed = 0.0f;
    float rotationSpeed = 0.0f;
    bool drag = false;

protected:
    void LateUpdate() override;
};

class CameraDist : public engine::Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::PostProcessVolume> postProcessVolume;
    std::shared_ptr<engine::DepthOfField> dof;
    engine::Handle<engine::Camera> camera;
    engine::Handle<engine::Transform> touristTarget;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Ridgefell
