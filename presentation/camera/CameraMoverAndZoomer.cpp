/*
 * Feeds drag events and late updates to one replaceable strategy that does the actual camera work.
 * Use initialises a strategy with the rig's camera and range polygon, then puts it in force;
 * begin-drags, StartFollow and UseIdle all go through it. While followingTarget is set, a
 * begin-drag leaves the strategy alone. The static operations find their controller through one
 * shared handle, which Awake and SetInstance write and OnDestroy clears. Start must run before the
 * first late update, since it supplies the first strategy and the range.
 */
#include "presentation/camera/CameraMoverAndZoomer.h"

#include "foundations/ui/PointerEventExtension.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "presentation/camera/RangeGeometry.h"
#include "presentation/camera/SingleFingerDragStrategy.h"
#include "presentation/camera/TwoFingerDragStrategy.h"

namespace Ridgefell {
namespace {

engine::Handle<CameraMoverAndZoomer>& Instance() {
    static engine::Handle<CameraMoverAndZoomer> controller;
    return controller;
}

}  // namespace

float CameraMoverAndZoomer::SpeedRate = 1.0f;
engine::Handle<engine::Transform> CameraMoverAndZoomer::LookAtPoint;
float CameraMoverAndZoomer::expStatic = 0.0f;

void CameraMoverAndZoomer::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("DebugRange", DebugRange);
    fields.Read("DebugRangeLevel", DebugRangeLevel);
    fields.Read("defaultSize", defaultSize);
    fields.Read("cameraSizeMin", cameraSizeMin);
    fields.Read("cameraSizeMax", cameraSizeMax);
    fields.Read("cameraSizeMinScaling", cameraSizeMinScaling);
    fields.Read("cameraAutoScaleBackDuration", cameraAutoScaleBackDuration);
    fields.Read("cameraMoveSpeedMul", cameraMoveSpeedMul);
    fields.Read("inertiaTime", inertiaTime);
    fields.Read("exp", exp);
    fields.Read("runCameraClamOrthographicSize", runCameraClamOrthographicSize);
    fields.Read("rangeObjProto", rangeObjProto);
}

engine::Handle<CameraMoverAndZoomer> CameraMoverAndZoomer::instance() {
    if (!Instance()) engine::Log::Error("CameraMoverAndZoomer in null");
    return Instance();
}

void CameraMoverAndZoomer::SetInstance(engine::Handle<CameraMoverAndZoomer> controller) {
    Instance() = std::move(controller);
}

engine::Handle<CameraMoverAndZoomer> CameraMoverAndZoomer::Current() { return Instance(); }

engine::Handle<engine::Camera> CameraMoverAndZoomer::cam() {
    // A main camera found here is kept, so a later change of main camera has no effect until
    // SetCam is called or the handle goes empty.
    if (!_camera) _camera = engine::Camera::main();
    return _camera;
}

engine::Handle<engine::Camera> CameraMoverAndZoomer::GetCamera() {
    const auto controller = instance();
    return controller ? controller->cam() : engine::Handle<engine::Camera>{};
}

// Null without a range object. A strategy in force holds the array from its Init, so SetMoveRange
// takes effect only with the next strategy installed.
CameraRange CameraMoverAndZoomer::RangeInForce() const { return rangeObj ? rangeObj->range : nullptr; }

std::vector<engine::Vector3> CameraMoverAndZoomer::Range() const {
    const auto range = RangeInForce();
    return range ? *range : std::vector<engine::Vector3>{};
}

bool CameraMoverAndZoomer::LookFromAtFlyingHeight(const engine::Vector3& ground, engine::Vector3& point) {
    float height = 0.0f;
    const auto camera = cam();
    if (!camera || !FirstCornerHeight(RangeInForce(), height)) return false;
    // The corner height sets x and z along the view line; y is then fixed at the flying height, so
    // the point lies on that line only when the corners are at the same height.
    point = LookFromPoint(ground, camera->transform().forward(), height);
    point.y = kCameraFlyingHeight;
    return true;
}

engine::Handle<engine::Animator> CameraMoverAndZoomer::getAnimator() {
    if (!anim)
        if (const auto camera = cam()) anim = camera->sceneObject().GetComponent<engine::Animator>();
    return anim;
}

void CameraMoverAndZoomer::SetMoveRange(int level) {
    if (const auto controller = instance(); controller && controller->rangeObj) controller->rangeObj->SetMoveRange(level);
}

float CameraMoverAndZoomer::GetDefaultSize() {
    const auto controller = instance();
    return controller ? controller->defaultSize : 0.0f;
}

float CameraMoverAndZoomer::GetMaxSize() {
    const auto controller = instance();
    return controller ? controller->cameraSizeMax : 0.0f;
}

void CameraMoverAndZoomer::Set(float speedMul, float inertia, float inertiaExp) {
    cameraMoveSpeedMul = speedMul;
    inertiaTime = inertia;
    exp = inertiaExp;
    expStatic = inertiaExp;
}

void CameraMoverAndZoomer::KeepOutCarmera() {
    if (const auto camera = GetCamera()) camera->SetFarClipPlane(1.0f);
}

void CameraMoverAndZoomer::NotKeepOutCarmera() {
    if (const auto camera = GetCamera()) camera->SetFarClipPlane(500.0f);
}

bool CameraMoverAndZoomer::IsInsideOfRange(const engine::Vector3& pos, bool limitMax, float maxAngle) {
    engine::Vector3 lookFrom;
    // The order matters: the polygon is dereferenced only after the first call has shown that it
    // exists and has a corner.
    return LookFromAtFlyingHeight(pos, lookFrom) && RangeGeometry::IsInside(*RangeInForce(), lookFrom, limitMax, maxAngle);
}

void CameraMoverAndZoomer::Use(const std::shared_ptr<DragStrategy>& strategy, float camMin, float camMax,
                               float scaleBackDuration, float val1, float val2) {
    // The camera is resolved at the moment of installation and the strategy keeps that handle; the
    // meaning of val1 and val2 is up to the strategy's own Init.
    strategy->Init(cam(), RangeInForce(), camMin, camMax, scaleBackDuration, val1, val2);
    currentStrategy = strategy;
}

void CameraMoverAndZoomer::StartFollow(const std::shared_ptr<DragStrategy>& strategy, float camMax,
                                       float scaleBackDuration, float autoStopFollowDuration, float autoStopFollow) {
    Use(strategy, cameraSizeMin, camMax, scaleBackDuration, autoStopFollowDuration, autoStopFollow);
    followingTarget = true;
}

void CameraMoverAndZoomer::UseIdle() {
    Use(std::make_shared<DragStrategy>(), cameraSizeMin, cameraSizeMax, cameraAutoScaleBackDuration, 0.0f, 0.0f);
}

void CameraMoverAndZoomer::Awake() { Instance() = engine::Handle<CameraMoverAndZoomer>::From(this); }

void CameraMoverAndZoomer::Start() {
    // No Init here: without a camera this first strategy skips its late step, so the view size
    // stays untouched until Use installs another.
    currentStrategy = std::make_shared<DragStrategy>();
    expStatic = exp;
    if (rangeObjProto) {
        const auto copy = framework::SceneFile::Instantiate(*rangeObjProto);
        if (copy) rangeObj = copy->GetComponent<CameraMoveRange>();
        // The controller keeps running without a range, but the follow strategies then leave the
        // camera in place and IsInsideOfRange answers false.
        if (!rangeObj) engine::Log::Error("CameraMoverAndZoomer: the range template holds no CameraMoveRange.");
    }
    if (rangeObj) rangeObj->Init();
}

void CameraMoverAndZoomer::LateUpdate() {
    // The local reference keeps the strategy alive while its own step may replace it, as
    // CommonStep does through StopFollowTarget when a follow's time is up.
    const auto strategy = currentStrategy;
    strategy->FrameStep();
    // Read again so that a strategy installed during the frame step does the late step of this
    // same frame.
    const auto late = currentStrategy;
    late->LateStep();
    if (!engine::Application::isEditor()) return;
    debugDrawing_.Clear();
    currentStrategy->DrawDebug(debugDrawing_);
}

void CameraMoverAndZoomer::OnDestroy() {
    // Another controller may hold the handle by now and must not lose it when this one ends.
    if (Instance().get() == this) Instance() = {};
    if (rangeObj) engine::Destroy(rangeObj->sceneObject());
}

void CameraMoverAndZoomer::OnBeginDrag(engine::PointerEventData&) {
    if (followingTarget) return;
    // A fresh strategy is built for each begin-drag, so a second finger that starts dragging turns
    // a pan into a pinch. No touches, or more than two, end in idle.
    switch (engine::Input::touchCount()) {
    case 2:
        Use(std::make_shared<TwoFingerDragStrategy>(), cameraSizeMin, cameraSizeMax, cameraAutoScaleBackDuration,
            cameraSizeMinScaling, 0.0f);
        break;
    case 1:
        Use(std::make_shared<SingleFingerDragStrategy>(), cameraSizeMin, cameraSizeMax, cameraAutoScaleBackDuration,
            -0.1f, 0.5f);
        break;
    default: UseIdle(); break;
    }
    currentStrategy->OnBeginDrag();
}

void CameraMoverAndZoomer::OnDrag(engine::PointerEventData&) {
    if (currentStrategy) currentStrategy->OnDrag();
}

void CameraMoverAndZoomer::OnEndDrag(engine::PointerEventData&) {
    if (currentStrategy) currentStrategy->OnEndDrag();
}

void CameraMoverAndZoomer::OnPointerClick(engine::PointerEventData& eventData) {
    PointerEventExtension::PassEvent<engine::IPointerClickHandler>(eventData, engine::ExecuteEvents::pointerClickHandler);
}

}  // namespace Ridgefell
