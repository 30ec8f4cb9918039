/*
 * Implements the undo kinds in two manners. Position, animator state, rotation, scale, parent and
 * active flag put back a remembered value, while the others carry out an action on revert:
 * destroying, pausing or walking back. Handles let a snapshot outlive its target.
 */
#include "park/behavior/Snapshots.h"

#include "park/navigation/Server.h"
#include "platform/engine/Lifetime.h"

namespace BehaviorLogic {

void DestroySnapshot::Revert() { engine::Destroy(target_); }

void PositionSnapshot::Record() {
    if (target_) position_ = target_->transform().position();
}

void PositionSnapshot::Revert() {
    if (target_) target_->transform().SetPosition(position_);
}

void AnimatorSnapshot::Record() {
    if (animator_) state_ = animator_->currentStateName();
}

void AnimatorSnapshot::Revert() {
    // An empty name means that no state was captured, so the animator is left as it is.
    if (animator_ && !state_.empty()) animator_->Play(state_);
}

void NavMoveSnapshot::Revert() {
    // No earlier path is remembered; reverting just halts the mover, whatever it is doing by then.
    if (mover_) mover_->Pause();
}

void SplineFollowSnapshot::Revert() {
    if (follower_) follower_->Pause();
}

void ActiveSnapshot::Revert() {
    if (target_) target_->SetActive(active_);
}

void ServerSnapshot::Revert() {
    if (!target_) return;
    if (auto server = Ridgefell::Server::Of(target_)) server->Move();
}

ParentSnapshot::ParentSnapshot(engine::Handle<engine::Transform> target) : target_(std::move(target)) {
    // Read here because Record is empty for this kind, so the snapshot must be built before the
    // task changes the parent.
    if (target_) parent_ = engine::Handle<engine::Transform>::From(target_->parent());
}

void ParentSnapshot::Revert() {
    if (target_) target_->SetParent(parent_.get(), true);
}

void RotationSnapshot::Record() {
    if (target_) rotation_ = target_->transform().rotation();
}

void RotationSnapshot::Revert() {
    if (target_) target_->transform().SetRotation(rotation_);
}

void ScaleSnapshot::Record() {
    if (target_) scale_ = target_->transform().localScale();
}

void ScaleSnapshot::Revert() {
    if (target_) target_->transform().SetLocalScale(scale_);
}

}  // namespace BehaviorLogic
