#include "presentation/camera/CameraHelpers.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

void CameraSize::ReadEditorFields(const framework::SceneFields& fields) { fields.Read("_CameraSize", _CameraSize); }

void FollowMainCameraSize::Start() {
    main = engine::Camera::main();
    self = sceneObject().GetComponent<engine::Camera>();
}

void FollowMainCameraSize::Update() {
    if (main && self) self->SetOrthographicSize(main->orthographicSize());
}

void ShakeCamera::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("shakeLevel", shakeLevel);
    fields.Read("setShakeTime", setShakeTime);
    fields.Read("shakeFps", shakeFps);
}

void ShakeCamera::OnEnable() {
    isshakeCamera = true;
    selfCamera = sceneObject().GetComponent<engine::Camera>();
    fps = shakeFps;
    shakeTime = setShakeTime;
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::Update() {
    if (!isshakeCamera || shakeTime <= 0.0f) return;
    shakeTime -= engine::Time::deltaTime();
    if (shakeTime <= 0.0f) {
        SetEnabled(false);
        return;
    }
    frameTime += engine::Time::deltaTime();
    if (1.0f / fps >= frameTime) return;
    frameTime = 0.0f;
    const auto level = static_cast<float>(shakeLevel);
    const float x = shakeDelta * (level * engine::Random::value() - 1.0f);
    const float y = shakeDelta * (level * engine::Random::value() - 1.0f);
    if (selfCamera) selfCamera->SetRect({x, y, 1.0f, 1.0f});
}

void ShakeCamera::OnDisable() {
    if (selfCamera) selfCamera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    isshakeCamera = false;
}

void ObjectRotate::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("rotationSpeed", rotationSpeed);
    fields.Read("StartAngle", StartAngle);
}

void ObjectRotate::ResetAngle() { transform().SetLocalEulerAngles({0.0f, StartAngle, 0.0f}); }

void ObjectRotate::LateUpdate() {
    engine::Transform& self = transform();
    self.SetLocalRotation(self.localRotation() *
                          engine::Quaternion::AngleAxis(rotationSpeed * engine::Time::deltaTime(), engine::Vector3::up));
}

}  // namespace Ridgefell
