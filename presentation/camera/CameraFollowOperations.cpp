// The controller's follow and move operations (CameraMoverAndZoomer.h).
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Mathf.h"
#include "presentation/camera/CameraMoverAndZoomer.h"
#include "presentation/camera/FollowStrategies.h"

using engine::Mathf;
using engine::Vector3;

namespace Ridgefell {
namespace {

// The largest finite float, passed as the auto-stop duration so that the hold does not run out in
// practice.
constexpr float AlwaysHold = 3.4028235e38f;

}  // namespace

// The camera size and its timing come from the controller's own settings here, not from
// `camSnapTime`, which reaches the strategy alone.
void CameraMoverAndZoomer::FollowTarget(engine::Handle<engine::Transform> target, float camSnapTime,
                                        float autoStopFollowDuration, float autoStopFollow) {
    engine::Log::Error("线性移动");
    auto strategy = std::make_shared<FollowTargetLinearStrategy>();
    strategy->InitWithTarget(std::move(target), camSnapTime);
    StartFollow(strategy, cameraSizeMax, cameraAutoScaleBackDuration, autoStopFollowDuration, autoStopFollow);
}

// Same settings as the linear follow; the strategy object alone makes the difference in motion.
void CameraMoverAndZoomer::FollowTargetAsymptotic(engine::Handle<engine::Transform> target, float camSnapTime,
                                                  float autoStopFollowDuration, float autoStopFollow) {
    engine::Log::Error("渐近移动");
    auto strategy = std::make_shared<FollowTargetStrategy>();
    strategy->InitWithTarget(std::move(target), camSnapTime);
    StartFollow(strategy, cameraSizeMax, cameraAutoScaleBackDuration, autoStopFollowDuration, autoStopFollow);
}

void CameraMoverAndZoomer::FollowTarget(engine::Handle<engine::Transform> target, float camSnapTime,
                                        const Vector3& offset, float targetSize, float autoStopFollowDuration,
                                        float autoStopFollow) {
    const auto camera = cam();
    // A target size of 0 or less means "keep the current zoom": with the camera at 8, passing 0
    // gives 8. Without a camera the argument goes through unchanged.
    const float size = targetSize > 0.0f || !camera ? targetSize : camera->orthographicSize();
    auto strategy = std::make_shared<FollowTargetStrategyOffset>();
    strategy->InitWithTarget(std::move(target), camSnapTime, offset);
    StartFollow(strategy, size, camSnapTime, autoStopFollowDuration, autoStopFollow);
}

void CameraMoverAndZoomer::MovePostion(const Vector3& target, float camSnapTime, const Vector3& offset,
                                       float targetSize, float autoStopFollowDuration, float autoStopFollow) {
    const auto camera = cam();
    const float size = targetSize > 0.0f || !camera ? targetSize : camera->orthographicSize();
    // The namespace is needed: inside this class the bare name finds the member function, not the
    // strategy type.
    auto strategy = std::make_shared<Ridgefell::MovePostion>();
    strategy->InitWithTarget(target, camSnapTime, offset);
    StartFollow(strategy, size, camSnapTime, autoStopFollowDuration, autoStopFollow);
}

// Takes an offset like the overload above but no size, so it uses the controller's maximum size
// and scale-back duration.
void CameraMoverAndZoomer::FollowTargetoffset(engine::Handle<engine::Transform> target, float camSnapTime,
                                              const Vector3& offset, float autoStopFollowDuration,
                                              float autoStopFollow) {
    auto strategy = std::make_shared<FollowTargetStrategyOffset>();
    strategy->InitWithTarget(std::move(target), camSnapTime, offset);
    StartFollow(strategy, cameraSizeMax, cameraAutoScaleBackDuration, autoStopFollowDuration, autoStopFollow);
}

// `camSnapTime` is passed twice, as the travel time and as the auto-stop duration. Without a
// controller the call does nothing.
void CameraMoverAndZoomer::FollowTargetWithOffset(engine::Handle<engine::Transform> target, float camSnapTime,
                                                  const Vector3& offset, float autoStopFollow) {
    if (const auto controller = instance())
        controller->FollowTargetoffset(std::move(target), camSnapTime, offset, camSnapTime, autoStopFollow);
}

void CameraMoverAndZoomer::MoveToTarget(engine::Handle<engine::Transform> dest, float time, float targetSize,
                                        bool alwaysLookAt, const Vector3& offset) {
    const auto controller = instance();
    if (!controller) return;
    // With no destination the camera follows the point it already looks at, so a caller can change
    // just the size or the offset.
    if (!dest) dest = GetCameraLookAtPos();
    // Unless the camera is to stay on the target, the auto-stop duration equals the travel time.
    controller->FollowTarget(std::move(dest), time, offset, targetSize, alwaysLookAt ? AlwaysHold : time, 1.0f);
}

void CameraMoverAndZoomer::MoveToPostion(const Vector3& dest, float time, float targetSize, bool alwaysLookAt,
                                         const Vector3& offset) {
    if (const auto controller = instance())
        controller->MovePostion(dest, time, offset, targetSize, alwaysLookAt ? AlwaysHold : time, 1.0f);
}

// Derives the travel time from a speed and returns it so that callers can wait for the move; 0
// means that no move was started. The bool in fourth place tells this overload from the linear
// one, which takes a float there.
float CameraMoverAndZoomer::FollowTarget(engine::Handle<engine::Transform> dest, float speed, float targetSize,
                                         bool alwaysLookAt) {
    const auto camera = GetCamera();
    if (!camera || !dest) return 0.0f;
    const Vector3 from = camera->transform().position();
    const Vector3 to = dest->position();
    // Heights are zeroed so that the camera's altitude does not lengthen the trip.
    const float ground = Vector3::Distance({from.x, 0.0f, from.z}, {to.x, 0.0f, to.z});
    // If `SpeedRate` times `speed` is 10, 30 units take 3 seconds, while 2 units would take 0.2
    // and are raised to the 0.5 minimum.
    const float time = Mathf::Max(ground / (SpeedRate * speed), 0.5f);
    MoveToTarget(std::move(dest), time, targetSize, alwaysLookAt, Vector3::zero);
    return time;
}

// Unlike the ground-distance version, this measures the camera's real path, from its position to
// the one LookFromAtFlyingHeight reports for the destination. If that fails, nothing moves and the
// result is 0.
float CameraMoverAndZoomer::MoveToTargetAtSpeed(engine::Handle<engine::Transform> dest, float speed, float targetSize,
                                                bool alwaysLookAt) {
    const auto controller = instance();
    Vector3 lookFrom;
    if (!controller || !dest || !controller->LookFromAtFlyingHeight(dest->position(), lookFrom)) return 0.0f;
    const Vector3 from = controller->cam()->transform().position();
    // With a combined speed of 20, a path of 50 units takes 2.5 seconds; the small minimum keeps
    // the time above zero when the camera is already there.
    const float time = Mathf::Max(Vector3::Distance(from, lookFrom) / (SpeedRate * speed), 0.01f);
    MoveToTarget(std::move(dest), time, targetSize, alwaysLookAt, Vector3::zero);
    return time;
}

engine::Handle<engine::Transform> CameraMoverAndZoomer::GetCurrentFollowTarget() {
    const auto controller = instance();
    if (!controller) return {};
    DragStrategy* strategy = controller->currentStrategy.get();
    // The casts also accept derived strategies. A null strategy fails both, so having none gives
    // an empty handle, as does a strategy of another kind.
    if (auto* follow = dynamic_cast<FollowTargetStrategy*>(strategy)) return follow->target;
    if (auto* move = dynamic_cast<FollowTargetStrategyOffset*>(strategy)) return move->target;
    return {};
}

void CameraMoverAndZoomer::StopFollow() {
    if (const auto controller = instance()) controller->StopFollowTarget();
}

void CameraMoverAndZoomer::StopFollowTarget() {
    DragStrategy* strategy = currentStrategy.get();
    // Goes idle only from a follow, so a strategy of another kind keeps running; the flag is
    // cleared either way.
    if (dynamic_cast<FollowTargetStrategy*>(strategy) || dynamic_cast<FollowTargetStrategyOffset*>(strategy)) UseIdle();
    followingTarget = false;
}

engine::Handle<engine::Transform> CameraMoverAndZoomer::GetLookAtPoint() {
    // One scene object is created on first use and then reused, so a handle returned earlier moves
    // when this is called again.
    if (!LookAtPoint)
        LookAtPoint = engine::Handle<engine::Transform>::From(&engine::SceneObject::Create("CameraLookAtPos")->transform());
    float height = 0.0f;
    const auto camera = cam();
    // Without a camera or a height the point stays where it was last put, and is still returned.
    if (camera && FirstCornerHeight(RangeInForce(), height)) {
        const Vector3 forward = camera->transform().forward();
        // Slides along the view ray until it has dropped by `height`. With `forward.y` at -0.5 and
        // a height of 10 the factor is -20, so the point lies 20 units ahead and 10 lower. The
        // view must not be level, since `forward.y` is the divisor.
        LookAtPoint->SetPosition(camera->transform().position() - forward * (height / forward.y));
    }
    return LookAtPoint;
}

engine::Handle<engine::Transform> CameraMoverAndZoomer::GetCameraLookAtPos() {
    const auto controller = instance();
    return controller ? controller->GetLookAtPoint() : engine::Handle<engine::Transform>{};
}

}  // namespace Ridgefell
