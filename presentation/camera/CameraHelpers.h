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
//
// Editor fields: CameraSize "_CameraSize"; ShakeCamera "shakeLevel" (3), "setShakeTime" (0.5),
// "shakeFps" (45); ObjectRotate "rotationSpeed" (0), "StartAngle" (-90).

#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/framework/scenefile/EditorFields.h"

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

}  // namespace Ridgefell
