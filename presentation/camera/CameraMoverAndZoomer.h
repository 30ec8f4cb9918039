#pragma once
// The park camera's controller: takes the drag and click events of the UI event system on its
// own object (a screen-covering target behind the interface, not on the "UI" or "WorldUI"
// layers), keeps one camera strategy (DragStrategy.h) that moves and zooms the camera every
// late update on unscaled time, confines one-finger panning to the current level's move range
// (CameraMoveRange.h, a copy of `rangeObjProto` made at start), and offers the follows and eased
// moves of FollowStrategies.h. A begin-drag picks the strategy by the number of touches (1 pan,
// 2 pinch, otherwise idle) unless a follow holds the camera. Clicks are passed on to the
// "WorldUI" objects under the pointer. `instance` is the controller that woke last. The static
// operations work on `instance`; without one they log "CameraMoverAndZoomer in null" and do
// nothing (answering 0 or null). Main thread; lives with its scene object.
//
// Editor fields: "defaultSize" (60), "cameraSizeMin" (42), "cameraSizeMax" (56),
// "cameraSizeMinScaling" (27), "cameraAutoScaleBackDuration" (0.5), "cameraMoveSpeedMul" (-2.1),
// "inertiaTime" (5), "exp" (2), "runCameraClamOrthographicSize" (true), "DebugRange" (false),
// "DebugRangeLevel" (0) and "rangeObjProto" (an asset reference to the range template).

#include <memory>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/framework/scenefile/EditorFields.h"
#include "platform/ui/EventHandlers.h"
#include "presentation/camera/CameraMoveRange.h"
#include "presentation/camera/DragStrategy.h"

namespace Ridgefell {

class CameraMoverAndZoomer : public engine::Component,
                             public framework::EditorFields,
                             public engine::IBeginDragHandler,
                             public engine::IDragHandler,
                             public engine::IEndDragHandler,
                             public engine::IPointerClickHandler {
public:
    static constexpr float NeverStop = 1.701412e38f;

    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The controller; reading it while there is none logs "CameraMoverAndZoomer in null".
    static engine::Handle<CameraMoverAndZoomer> instance();
    static void SetInstance(engine::Handle<CameraMoverAndZoomer> controller);
    // The controller without the log line, for the strategies.
    static engine::Handle<CameraMoverAndZoomer> Current();

    // Divisor of the speed-based move times.
    static float SpeedRate;
    // The shared look-at point object (GetLookAtPoint).
    static engine::Handle<engine::Transform> LookAtPoint;
    // A copy of `exp` for the scripts.
    static float expStatic;

    // The camera: the set one, or the main camera looked up and kept while none is set.
    engine::Handle<engine::Camera> cam();
    void SetCam(engine::Handle<engine::Camera> camera) { _camera = std::move(camera); }
    static engine::Handle<engine::Camera> GetCamera();
    // The move range's polygon in force (empty without one).
    std::vector<engine::Vector3> Range() const;
    // The animator of the camera's object (looked up on first use).
    engine::Handle<engine::Animator> getAnimator();

    static void SetMoveRange(int level);
    static float GetDefaultSize();
    static float GetMaxSize();
    void Set(float speedMul, float inertiaTime, float inertiaExp);
    // Lets a begin-drag replace the strategy in force.
    void AllowNotFollow() { followingTarget = false; }
    // The camera's far clip plane at 1 (nothing farther is drawn) or back at 500.
    static void KeepOutCarmera();
    static void NotKeepOutCarmera();
    // The polygon test of the point the camera at `pos` looks from at the range's height.
    bool IsInsideOfRange(const engine::Vector3& pos, bool limitMax, float maxAngle);

    // Follows and eased moves. Each installs its strategy and sets `followingTarget`.
    void FollowTarget(engine::Handle<engine::Transform> target, float camSnapTime, float autoStopFollowDuration,
                      float autoStopFollow);
    void FollowTargetAsymptotic(engine::Handle<engine::Transform> target, float camSnapTime,
                                float autoStopFollowDuration = NeverStop, float autoStopFollow = 0.0f);
    // Zooms to targetSize (the current size when <= 0).
    void FollowTarget(engine::Handle<engine::Transform> target, float camSnapTime, const engine::Vector3& offset,
                      float targetSize, float autoStopFollowDuration = NeverStop, float autoStopFollow = 0.0f);
    void MovePostion(const engine::Vector3& target, float camSnapTime, const engine::Vector3& offset, float targetSize,
                     float autoStopFollowDuration = NeverStop, float autoStopFollow = 0.0f);
    // Zooms to cameraSizeMax.
    void FollowTargetoffset(engine::Handle<engine::Transform> target, float camSnapTime, const engine::Vector3& offset,
                            float autoStopFollowDuration = NeverStop, float autoStopFollow = 0.0f);
    static void FollowTargetWithOffset(engine::Handle<engine::Transform> target, float camSnapTime,
                                       const engine::Vector3& offset, float autoStopFollow = 0.0f);
    // A null dest keeps the view's centre and only zooms.
    static void MoveToTarget(engine::Handle<engine::Transform> dest, float time, float targetSize = -1.0f,
                             bool alwaysLookAt = false, const engine::Vector3& offset = engine::Vector3::zero);
    static void MoveToPostion(const engine::Vector3& dest, float time, float targetSize = -1.0f,
                              bool alwaysLookAt = false, const engine::Vector3& offset = engine::Vector3::zero);
    // Move time by ground distance over SpeedRate x speed, at least 0.5; answers it.
    static float FollowTarget(engine::Handle<engine::Transform> dest, float speed, float targetSize = -1.0f,
                              bool alwaysLookAt = false);
    // Move time by the distance to the look-from point over SpeedRate x speed, at least 0.01.
    static float MoveToTargetAtSpeed(engine::Handle<engine::Transform> dest, float speed, float targetSize = -1.0f,
                                     bool alwaysLookAt = false);
    // The target of an asymptotic, offset or linear follow in force; null otherwise.
    static engine::Handle<engine::Transform> GetCurrentFollowTarget();
    // Replaces a follow (not a MovePostion move) by the idle strategy; releases the camera.
    static void StopFollow();
    void StopFollowTarget();
    // The shared "CameraLookAtPos" object, placed on the ground point at the view's centre.
    engine::Handle<engine::Transform> GetLookAtPoint();
    static engine::Handle<engine::Transform> GetCameraLookAtPos();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

    // In the editor, what the strategy in force showed over the scene view at the end of the
    // last late update (DragStrategy::DrawDebug); empty outside the editor.
    const engine::DebugDrawing& debugDrawing() const { return debugDrawing_; }

    bool DebugRange = false;
    int DebugRangeLevel = 0;
    float defaultSize = 60.0f;
    float cameraSizeMin = 42.0f;
    float cameraSizeMax = 56.0f;
    float cameraSizeMinScaling = 27.0f;
    float cameraAutoScaleBackDuration = 0.5f;
    float cameraMoveSpeedMul = -2.1f;
    float inertiaTime = 5.0f;
    float exp = 2.0f;
    std::shared_ptr<const framework::AssetDocument> rangeObjProto;
    engine::Handle<CameraMoveRange> rangeObj;
    bool runCameraClamOrthographicSize = true;
    bool followingTarget = false;
    std::shared_ptr<DragStrategy> currentStrategy;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Initialises `strategy` on the rig's camera and range and makes it the one in force.
    void Use(const std::shared_ptr<DragStrategy>& strategy, float camMin, float camMax, float scaleBackDuration,
             float val1, float val2);
    void UseIdle();
    // Use with cameraSizeMin, then `followingTarget`.
    void StartFollow(const std::shared_ptr<DragStrategy>& strategy, float camMax, float scaleBackDuration,
                     float autoStopFollowDuration, float autoStopFollow);
    CameraRange RangeInForce() const;
    // The look-from point of `ground` at the flying height; false without range corners or camera.
    bool LookFromAtFlyingHeight(const engine::Vector3& ground, engine::Vector3& point);

    engine::Handle<engine::Camera> _camera;
    engine::Handle<engine::Animator> anim;
    engine::DebugDrawing debugDrawing_;
};

}  // namespace Ridgefell
