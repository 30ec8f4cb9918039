/*
 * Runs each move as a coroutine that checks once per frame whether the actor has arrived or is
 * stuck, while the agent or the coroutine itself moves it. A move passes from BeginMove through
 * StartMoveRoutine into one of the routines and finishes in OnMoveEnd, which calls the end handler
 * last. Starting, ending and pausing raise routineSerial_; routines compare it with the serial
 * they were given after a start callback or a jump's wait, and quit if it differs. Awake has to
 * run first, because it finds the agent and reads the base speed.
 */
#include "park/navigation/NavMove.h"

#include <fmt/format.h>

#include <cmath>
#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/navigation/NavWorld.h"

namespace Ridgefell {

using engine::Vector3;

namespace {

constexpr float kStartCircle = 0.05f;
// The square of 0.01: a shorter horizontal step within one frame counts as standing still.
constexpr float kStuckStepSquared = 0.0001f;
constexpr float kAreaSampleRadius = 5.0f;
constexpr int kCreateAgentAreaMask = 1;

// A position as the engine writes one in log texts: "(x, y, z)" with two decimals.
std::string Text(const Vector3& v) {
    using engine::NumberText;
    return "(" + NumberText::FormatFixed(v.x, 2) + ", " + NumberText::FormatFixed(v.y, 2) + ", " +
           NumberText::FormatFixed(v.z, 2) + ")";
}

}  // namespace

void NavMove::Awake() {
    m_Agent = sceneObject().GetComponent<engine::NavMeshAgent>();
    if (!m_Agent) {
        engine::Log::Error("NavMove " + name() + " has no navigation agent");
        return;
    }
    m_Agent->SetEnabled(false);
    baseSpeed_ = m_Agent->speed();
    speedMul_ = 0.0f;
    tempSpeedMul_ = 0.0f;
}

// The multipliers add up and do not compound: base 2 with 0.5 and 0.25 gives 2 * 1.75 = 3.5.
float NavMove::Speed() const { return baseSpeed_ * (1.0f + speedMul_ + tempSpeedMul_); }

void NavMove::ApplySpeed() {
    if (m_Agent) m_Agent->SetSpeed(Speed());
}

void NavMove::SetAgentEnabled(bool enabled) {
    if (m_Agent) m_Agent->SetEnabled(enabled);
}

// Off the mesh the stop flag is left alone, whatever the argument, and the agent is warped to the
// actor's own position instead.
void NavMove::StopAgent(bool stop) {
    if (!m_Agent) return;
    if (m_Agent->isOnNavMesh())
        m_Agent->SetIsStopped(stop);
    else
        m_Agent->Warp(transform().position());
}

void NavMove::StopMoveRoutine() {
    // Raised even without a stored handle: a routine still in its first step has none yet and can
    // notice the change only by its serial.
    ++routineSerial_;
    if (currentRoutine_) StopRoutine(currentRoutine_);
    currentRoutine_ = {};
}

void NavMove::BeginMove(const Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler) {
    StopMoveRoutine();
    stuckTimer_ = 0.0f;
    moveStartHandler_ = std::move(moveStartHandler);
    moveEndHandler_ = std::move(moveEndHandler);
    // The first stuck check therefore measures from the origin, which normally counts as a large
    // step and starts the timer at 0.
    lastPosition_ = Vector3::zero;
    target_ = target;
}

void NavMove::SetDestination(const Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler,
                             float moveThreshold) {
    threshold = moveThreshold;
    // Also an inactive mover keeps this move's callbacks: its end is this move's end.
    BeginMove(target, std::move(moveStartHandler), std::move(moveEndHandler));
    std::string failure;
    if (!sceneObject().activeSelf()) {
        failure = "未激活状态不能寻路:" + name() + " " + Text(target);
    } else {
        // The previous move may have left the agent stopped and disabled, so it is enabled and
        // released before it gets the target.
        ApplySpeed();
        SetAgentEnabled(true);
        StopAgent(false);
        if (m_Agent && m_Agent->SetDestination(target)) {
            StartMoveRoutine(&NavMove::NavigationRoutine);
            return;
        }
        failure = fmt::format("设置路径失败:{0} {1}", name(), Text(target));
    }
    engine::Log::Error(failure);
    // The actor stands on its target at once; a still enabled agent would pull it back.
    SetAgentEnabled(false);
    transform().SetPosition(target_);
    if (!sceneObject().activeInHierarchy()) {
        // No routine runs on an inactive object: the move ends here and now.
        OnMoveEnd();
        return;
    }
    StartMoveRoutine(&NavMove::FallbackRoutine);
}

void NavMove::StartMoveRoutine(engine::Routine (NavMove::*routine)(unsigned)) {
    // Read beforehand because the first step runs inside StartRoutine. A start callback called
    // there may begin another move, whose handle is then already in currentRoutine_ and must not
    // be overwritten.
    const unsigned serial = routineSerial_;
    const engine::RoutineId started = StartRoutine((this->*routine)(serial));
    // A routine that ended its move in its first step is not kept.
    if (serial == routineSerial_) currentRoutine_ = started;
}

// Waiting a frame lets SetDestination return before the end callback runs. The start callback is
// not called on this path.
engine::Routine NavMove::FallbackRoutine(unsigned) {
    co_await engine::NextFrame{};
    OnMoveEnd();
}

engine::Routine NavMove::NavigationRoutine(unsigned serial) {
    startPosition_ = transform().position();
    co_await engine::NextFrame{};
    // Waits until the actor is more than 0.05 from its start: at 0.03 it still waits, at 0.06 the
    // start callback runs. An actor already within the threshold leaves the loop at once and gets
    // both callbacks; a stuck one gets only the end callback.
    while (Vector3::Distance(transform().position(), startPosition_) <= kStartCircle && !HasArrived()) {
        if (IsStuck()) {
            OnMoveEnd();
            co_return;
        }
        co_await engine::NextFrame{};
    }
    if (moveStartHandler_) moveStartHandler_();
    if (serial != routineSerial_) co_return;
    while (!HasArrived() && !IsStuck()) co_await engine::NextFrame{};
    OnMoveEnd();
}

engine::Routine NavMove::StraightRoutine(unsigned serial) {
    // The largest float keeps the first step from being taken for an overshoot.
    lastDistance_ = std::numeric_limits<float>::max();
    if (moveStartHandler_) moveStartHandler_();
    if (serial != routineSerial_) co_return;
    while (!HasArrived() && !IsStuck()) {
        engine::Transform& self = transform();
        const Vector3 position = self.position();
        const float distance = Vector3::Distance(position, target_);
        // A growing distance means the actor has stepped past the target. With steps of 0.5 and
        // 0.3 to go, it lands 0.2 beyond, then steps back to 0.3; as 0.3 > 0.2, it is put on the
        // target, and the next check finds it arrived.
        if (distance > lastDistance_) {
            self.SetPosition(target_);
        } else {
            const Vector3 direction = distance <= Vector3::kEpsilon ? Vector3::zero : (target_ - position) / distance;
            self.SetPosition(position + direction * engine::Time::deltaTime() * Speed());
            // Averaging with the current forward turns the actor gradually: facing (0, 0, 1) and
            // moving along (1, 0, 0) gives (0.5, 0, 0.5), a turn of 45 degrees. Exactly opposite
            // directions cancel to zero, which gives no rotation, hence the test below.
            const Vector3 look = (self.forward() + Vector3(direction.x, 0.0f, direction.z)) * 0.5f;
            if (look.sqrMagnitude() > Vector3::kEpsilon * Vector3::kEpsilon)
                self.SetRotation(engine::Quaternion::LookRotation(look));
        }
        lastDistance_ = distance;
        co_await engine::NextFrame{};
    }
    OnMoveEnd();
}

// Runs beside the navigation routine, which keeps watching for arrival. The agent is off for one
// frame so that it does not hold the actor at the old place, and then gets the same target again.
engine::Routine NavMove::JumpRoutine(Vector3 position, unsigned serial) {
    StopAgent(true);
    m_Agent->SetVelocity(Vector3::zero);
    SetAgentEnabled(false);
    transform().SetPosition(position);
    co_await engine::NextFrame{};
    // The move may have ended or been replaced meanwhile.
    if (serial != routineSerial_) co_return;
    SetAgentEnabled(true);
    StopAgent(false);
    m_Agent->SetDestination(target_);
}

// Height counts too, so an actor standing below or above its target by more than the threshold
// does not arrive; the stuck check ends such a move.
bool NavMove::HasArrived() const { return Vector3::Distance(transform().position(), target_) <= threshold; }

// Call it once per frame, since each call moves lastPosition_ on and adds the frame time. A
// horizontal step of 0.02 (0.0004 squared) clears the timer, one of 0.005 (0.000025) lets it grow;
// vertical movement is ignored.
bool NavMove::IsStuck() {
    const Vector3 position = transform().position();
    const float dx = position.x - lastPosition_.x;
    const float dz = position.z - lastPosition_.z;
    lastPosition_ = position;
    if (dx * dx + dz * dz >= kStuckStepSquared) {
        stuckTimer_ = 0.0f;
        return false;
    }
    stuckTimer_ += engine::Time::deltaTime();
    if (stuckTimer_ <= stuckTime_) return false;
    transform().SetPosition(target_);
    return true;
}

void NavMove::OnMoveEnd() {
    if (AgentEnabled()) StopAgent(true);
    StopMoveRoutine();
    SetAgentEnabled(false);
    // Moved out before the call, so the handler runs once and may itself start a new move, whose
    // end handler would otherwise be wiped here.
    MoveHandler end = std::move(moveEndHandler_);
    moveEndHandler_ = nullptr;
    if (end) end();
}

void NavMove::ForceStop() {
    // With the handler cleared first, OnMoveEnd does its usual cleanup silently.
    moveEndHandler_ = nullptr;
    OnMoveEnd();
}

void NavMove::Pause() {
    if (!AgentEnabled()) return;
    StopAgent(true);
    if (currentRoutine_) StopRoutine(currentRoutine_);
    // The raised serial also keeps a jump that is waiting out its frame from enabling the agent
    // again.
    ++routineSerial_;
    SetAgentEnabled(false);
}

void NavMove::Resume() {
    SetAgentEnabled(true);
    StopAgent(false);
}

void NavMove::Goto(const Vector3& position) {
    // Straight moves run with the agent disabled, so a jump is refused during them as well.
    if (!AgentEnabled()) {
        engine::Log::Error("寻路已经完成，不能跳转位置");
        return;
    }
    StartRoutine(JumpRoutine(position, routineSerial_));
}

void NavMove::DirectMove(const Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler) {
    BeginMove(target, std::move(moveStartHandler), std::move(moveEndHandler));
    SetAgentEnabled(false);
    StopAgent(true);
    StartMoveRoutine(&NavMove::StraightRoutine);
}

void NavMove::ChangeSpeed(float speed) {
    if (Speed() == speed) return;
    if (baseSpeed_ == 0.0f) {
        engine::Log::Error(fmt::format("NavMove {}: the base speed is 0, so the speed stays 0 and not {}", name(), speed));
        return;
    }
    // With base 2, multiplier 0.5 and a wanted speed of 4, this gives (4 - 3) / 2 = 0.5, and 2 *
    // (1 + 0.5 + 0.5) = 4. The value stays when the other multiplier changes later, so the speed
    // then shifts away from 4.
    tempSpeedMul_ = (speed - baseSpeed_ * (1.0f + speedMul_)) / baseSpeed_;
    ApplySpeed();
}

// Replaces the earlier multiplier; 0 means the base speed and -1 a standstill, as long as no
// temporary multiplier is set.
void NavMove::ChangeSpeedMul(float mul) {
    speedMul_ = mul;
    ApplySpeed();
}

void NavMove::RecoverySpeedMul() {
    speedMul_ = 0.0f;
    ApplySpeed();
}

void NavMove::RemoveTemporarySpeedMul() {
    tempSpeedMul_ = 0.0f;
    ApplySpeed();
}

void NavMove::Recovery() {
    speedMul_ = 0.0f;
    tempSpeedMul_ = 0.0f;
    ApplySpeed();
}

engine::Handle<engine::SceneObject> NavMove::CreateAgent(const framework::AssetDocument& templateAsset,
                                                         const Vector3& position, const engine::Quaternion& rotation,
                                                         engine::Transform* parent) {
    const float radius = engine::Random::Range(0.0f, spawnRadius);
    const float angle = engine::Random::Range(-3.14f, 3.14f);
    // The angle is in radians and covers nearly the full circle; radius 0.5 at angle 0 shifts the
    // place by (0, 0, 0.5). Without a mesh hit the actor is put on this scattered point.
    Vector3 place = position + Vector3(radius * std::sin(angle), 0.0f, radius * std::cos(angle));
    const engine::NavMeshHit hit = engine::NavWorld::SamplePosition(place, spawnRadius, kCreateAgentAreaMask);
    if (hit.hit) place = hit.position;
    auto instance = framework::SceneFile::Instantiate(templateAsset, parent);
    if (instance) {
        instance->transform().SetPosition(place);
        instance->transform().SetRotation(rotation);
    }
    return instance;
}

Vector3 NavMove::GetAreaPosition(const Vector3& point) {
    const engine::NavMeshHit hit = engine::NavWorld::SamplePosition(point, kAreaSampleRadius, engine::kAllAreas);
    // The miss is recognised by the position itself, and the caller receives that position
    // unchanged.
    if (std::abs(hit.position.x) > 10000000.0f) engine::Log::Error(fmt::format("采样失败:{0}", Text(point)));
    return hit.position;
}

}  // namespace Ridgefell
