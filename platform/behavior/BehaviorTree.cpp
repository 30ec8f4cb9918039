#include "platform/behavior/BehaviorTree.h"

#include "platform/behavior/TreeAsset.h"
#include "platform/behavior/TreeRun.h"
#include "platform/behavior/TreeTicker.h"
#include "platform/engine/Log.h"

namespace engine {

void BehaviorTree::EnableBehavior() {
    DisableBehavior();
    if (!asset_) {
        Log::Error("behaviour tree on " + name() + " has no tree asset");
        return;
    }
    run_ = TreeRun::Start(*this, *asset_);
    TreeTicker::Add(run_);
}

void BehaviorTree::DisableBehavior() {
    if (!run_) return;
    // The run may be in the middle of a step: it stays alive in its tick until that returns.
    run_->Stop();
    run_.reset();
}

bool BehaviorTree::IsRunning() const { return run_ && !run_->IsOver(); }

TaskStatus BehaviorTree::ExecutionStatus() const { return run_ ? run_->status() : TaskStatus::Inactive; }

void BehaviorTree::Start() {
    started_ = true;
    if (startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnEnable() {
    if (started_ && startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(); }

}  // namespace engine
