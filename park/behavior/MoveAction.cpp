/*
 * Spreads one walk over many frames: OnStart fixes the target and a default speed, the first
 * OnUpdate prepares the mover or the animation, and each update then checks for arrival. On the
 * navigation mesh the travel is left to NavMove, whose callback sets a flag that OnUpdate polls.
 * The two straight modes move the transform here and measure the remaining distance. All modes end
 * in Arrival, which plays the end state.
 */
#include "park/behavior/MoveAction.h"

#include <fmt/format.h>

#include "platform/animation/Animator.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace BehaviorLogic {

using engine::TaskStatus;
using engine::Vector3;

void MoveAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("ActorSelf", ActorSelf);
    fields.Read("Destination", Destination);
    fields.ReadEnum("EPathFindingType", EPathFindingType, {"Direct", "Navmesh", "DirectNoTowards"});
    fields.Read("MoveTime", MoveTime);
    fields.Read("MoveStartAnimName", MoveStartAnimName);
    fields.Read("MoveEndAnimName", MoveEndAnimName);
    fields.Read("OffsetR", OffsetR);
}

void MoveAction::OnStart() {
    actor_ = ActorSelf.Value();
    // These are reset here because the same task object can be started again. The largest float as
    // last distance keeps the first straight step from being taken for an overshoot.
    navArrived_ = false;
    started_ = false;
    lastDistance_ = std::numeric_limits<float>::max();
    if (!actor_) {
        engine::Log::Error("行为节点为空");
        ForceFinish();
        return;
    }
    const Vector3 destination = Destination.Value();
    // The two draws are independent, so targets fill a square rather than a circle: with OffsetR
    // 2, a destination at x 10, z 5 gives x from 8 to 12 and z from 3 to 7. The height is kept.
    const float a = engine::Random::Range(-OffsetR, OffsetR);
    const float b = engine::Random::Range(-OffsetR, OffsetR);
    target_ = Vector3(destination.x + a, destination.y, destination.z + b);
    const auto behavior = Behavior();
    moveSpeed_ = behavior && behavior->Info ? behavior->Info->ActorSpeed : 0.0f;
}

TaskStatus MoveAction::OnUpdate() {
    if (!actor_) {
        engine::Log::Error(fmt::format("行为节点为空,ActorSelf:{0}", ActorSelf.Name()));
        ForceFinish();
        return TaskStatus::Failure;
    }
    if (!started_) {
        OnMoveStart();
        started_ = true;
    }
    switch (EPathFindingType) {
        case EPathFindingType::Direct:
            DirectMoveHandler();
            return Arrival(CheckDistance());
        case EPathFindingType::DirectNoTowards:
            DirectNoTowardsMoveHandler();
            return Arrival(CheckDistance());
        case EPathFindingType::Navmesh:
            return Arrival(navArrived_);
    }
    return TaskStatus::Running;
}

TaskStatus MoveAction::Arrival(bool arrived) {
    if (!arrived) return TaskStatus::Running;
    OnMoveEnd();
    return TaskStatus::Success;
}

float MoveAction::DistanceToTarget() const { return Vector3::Distance(actor_->transform().position(), target_); }

void MoveAction::OnMoveStart() {
    if (EPathFindingType == EPathFindingType::Navmesh) {
        // A positive MoveTime replaces the actor's speed: 12 units in 4 seconds gives 3 units per
        // second. The default of -1 keeps ActorSpeed.
        if (MoveTime.Value() > 0) moveSpeed_ = DistanceToTarget() / MoveTime.Value();
        navMove_ = actor_->GetComponent<Ridgefell::NavMove>();
        if (!navMove_) navMove_ = actor_->AddComponent<Ridgefell::NavMove>();
        navMove_->ChangeSpeed(moveSpeed_);
        // The callbacks hold only a weak pointer, so the mover does not keep the task alive, and a
        // call that comes after the task is gone does nothing.
        std::weak_ptr<engine::Task> self = weak_from_this();
        navMove_->SetDestination(
            target_,
            [self] {
                const auto task = std::static_pointer_cast<MoveAction>(self.lock());
                if (!task || task->MoveStartAnimName.Value().empty()) return;
                task->PlayState(task->MoveStartAnimName.Value());
                task->StartBikeMove(task->MoveStartAnimName.Value());
            },
            [self] {
                if (const auto task = self.lock()) std::static_pointer_cast<MoveAction>(task)->navArrived_ = true;
            },
            0.1f);
        return;
    }
    if (auto agent = actor_->GetComponent<engine::NavMeshAgent>()) {
        if (!agent->sceneObject().activeInHierarchy()) {
            engine::Log::Error(agent->name() + "未激活,不能调用寻路");
        } else if (agent->isOnNavMesh()) {
            // The agent is halted so that it does not steer the actor against the straight steps
            // that follow.
            agent->SetIsStopped(true);
            agent->SetVelocity(Vector3::zero);
        } else {
            agent->Warp(agent->transform().position());
        }
    }
    if (MoveTime.Value() > 0) moveSpeed_ = DistanceToTarget() / MoveTime.Value();
    if (!MoveStartAnimName.Value().empty()) PlayState(MoveStartAnimName.Value());
}

void MoveAction::OnMoveEnd() {
    if (MoveEndAnimName.Value().empty()) return;
    PlayState(MoveEndAnimName.Value());
    StopBikeMove();
}

void MoveAction::DirectMoveHandler() { StepStraight(true); }

void MoveAction::DirectNoTowardsMoveHandler() { StepStraight(false); }

void MoveAction::StepStraight(bool turn) {
    engine::Transform& self = actor_->transform();
    const float distance = DistanceToTarget();
    // A distance that grew means the last step went past the target, so the actor is put exactly
    // on it. With steps of 1 unit and 0.4 left, the actor lands 0.6 beyond; the next frame sees
    // 0.6 > 0.4 and snaps, and CheckDistance then reports arrival.
    if (distance > lastDistance_) {
        self.SetPosition(target_);
    } else {
        const Vector3 position = self.position();
        // Almost on the target the direction is zero, which avoids dividing by a distance near
        // zero.
        const Vector3 direction = distance <= 0.00001f ? Vector3::zero : (target_ - position) / distance;
        self.SetPosition(position + direction * engine::Time::deltaTime() * moveSpeed_);
        if (turn) {
            const Vector3 look = (self.forward() + direction) * 0.5f;
            // Forward and direction cancel out when the target lies exactly behind, leaving no
            // direction to look in, so the rotation is then left alone.
            if (look.sqrMagnitude() > 0.0f) self.SetRotation(engine::Quaternion::LookRotation(look));
        }
    }
    lastDistance_ = distance;
}

bool MoveAction::CheckDistance() const {
    return (actor_->transform().position() - target_).sqrMagnitude() <= threshold * threshold;
}

void MoveAction::StartBikeMove(const std::string& moveName) {
    if (moveName != PushBikeMove) return;
    bikeMove_ = actor_ ? actor_->GetComponentInChildren<Ridgefell::BikeMove>() : engine::Handle<Ridgefell::BikeMove>();
    if (bikeMove_) bikeMove_->PlayMove();
}

void MoveAction::StopBikeMove() {
    if (bikeMove_) bikeMove_->PlayIdle();
}

void MoveAction::PlayState(const std::string& state) const {
    if (!actor_) return;
    if (auto animator = actor_->GetComponent<engine::Animator>()) animator->Play(state, 0);
}

}  // namespace BehaviorLogic
