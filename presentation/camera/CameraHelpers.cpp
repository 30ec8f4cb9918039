/*
 * Drives cameras and turning objects with small per-frame steps. Settings are read from scene data
 * first, and the components they need are looked up at start or on enable, then kept, so a later
 * change of main camera or volume profile goes unnoticed. The two turning components share
 * TurnAbout and act in the late update, while the camera components act in the ordinary one.
 */
#include "presentation/camera/CameraHelpers.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/ui/EventData.h"

namespace Ridgefell {
namespace {

// Turns `turned` by `degrees` about `axis` of its own space.
void TurnAbout(engine::Transform& turned, const engine::Vector3& axis, float degrees) {
    // Multiplying on the right applies the turn in the object's own space; on the left it would
    // turn about the parent's axes.
    turned.SetLocalRotation(turned.localRotation() * engine::Quaternion::AngleAxis(degrees, axis));
}

}  // namespace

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
    // Already longer than the 0.022 seconds between jitters at 45 a second, so at that rate the
    // first frame shakes without a wait.
    frameTime = 0.03f;
    shakeDelta = 0.005f;
}

void ShakeCamera::Update() {
    if (!isshakeCamera || shakeTime <= 0.0f) return;
    shakeTime -= engine::Time::deltaTime();
    if (shakeTime <= 0.0f) {
        // Disabling brings OnDisable, which restores the viewport, so no further jitter may be
        // applied after this.
        SetEnabled(false);
        return;
    }
    frameTime += engine::Time::deltaTime();
    if (1.0f / fps >= frameTime) return;
    // The surplus time is dropped, so the real rate can fall below `shakeFps`: at 60 frames a
    // second and a setting of 45, every second frame jitters, 30 times a second.
    frameTime = 0.0f;
    const auto level = static_cast<float>(shakeLevel);
    // At level 3 the offset runs from -0.005 to 0.01 of the screen, so it leans to the positive
    // side.
    const float x = shakeDelta * (level * engine::Random::value() - 1.0f);
    const float y = shakeDelta * (level * engine::Random::value() - 1.0f);
    if (selfCamera) selfCamera->SetRect({x, y, 1.0f, 1.0f});
}

// Also covers a shake that is cut short by disabling the component from elsewhere.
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
    TurnAbout(transform(), engine::Vector3::up, rotationSpeed * engine::Time::deltaTime());
}

void TouchRotate::ReadEditorFields(const framework::SceneFields& fields) {
    engine::Handle<engine::SceneObject> turned;
    fields.Read("obj", turned);
    if (turned) obj = engine::Handle<engine::Transform>::From(&turned->transform());
    fields.Read("speed", speed);
    fields.Read("rotationSpeed", rotationSpeed);
}

void TouchRotate::ResetAngle() {
    if (obj) obj->SetLocalEulerAngles({0.0f, -90.0f, 0.0f});
}

void TouchRotate::OnDrag(engine::PointerEventData& eventData) {
    // Stays set until the drag ends, so a pointer held still keeps the idle turning off.
    drag = true;
    if (obj) TurnAbout(*obj, engine::Vector3::down, speed * eventData.delta.x);
}

void TouchRotate::OnEndDrag(engine::PointerEventData&) { drag = false; }

void TouchRotate::LateUpdate() {
    if (!drag && obj) TurnAbout(*obj, engine::Vector3::up, rotationSpeed * engine::Time::deltaTime());
}

void CameraDist::ReadEditorFields(const framework::SceneFields& fields) {
    engine::Handle<engine::SceneObject> object;
    fields.Read("postProcessVolume", object);
    if (object) postProcessVolume = object->GetComponent<engine::PostProcessVolume>();
    // Emptied between reads so that one field's object cannot be carried over to the next.
    object = {};
    fields.Read("camera", object);
    if (object) camera = object->GetComponent<engine::Camera>();
    object = {};
    fields.Read("touristTarget", object);
    if (object) touristTarget = engine::Handle<engine::Transform>::From(&object->transform());
}

void CameraDist::Start() {
    // Shares the profile's settings object, so Update's writes act on the profile itself.
    if (postProcessVolume && postProcessVolume->profile) dof = postProcessVolume->profile->depthOfField;
}

void CameraDist::Update() {
    if (touristTarget && dof)
        dof->focusDistance = engine::Vector3::Distance(transform().position(), touristTarget->position());
}

}  // namespace Ridgefell
