#pragma once
// The tree component: runs a tree asset on its scene object. Enabling starts a fresh run from
// the root (a run under way is dropped first); disabling stops the run, ending its task
// routines, and a later enable starts again from the root. With startWhenEnabled (on by
// default) the component enables its tree when it starts and whenever it is enabled again.
// Running trees tick once per frame right after the components' updates, in the order in which
// they were enabled (TreeTicker.h); a tree enabled during the ticks is ticked in the same frame.
//
// Main thread only. Enabling or disabling from inside a step of the tree's own tasks is safe:
// the step in progress finishes, nothing more of the old run is stepped. A tree without an
// asset logs an error when enabled and does not run.

#include <memory>

#include "platform/behavior/TaskStatus.h"
#include "platform/engine/Component.h"

namespace engine {

class TreeAsset;
class TreeRun;

class BehaviorTree : public Component {
public:
    bool startWhenEnabled = true;

    const std::shared_ptr<TreeAsset>& treeAsset() const { return asset_; }
    // Takes effect at the next enable.
    void SetTreeAsset(std::shared_ptr<TreeAsset> asset) { asset_ = std::move(asset); }

    void EnableBehavior();
    void DisableBehavior();
    bool IsRunning() const;
    // Running while a run goes on; the root's last answer once it completed; Inactive before
    // the first run and after a disable.
    TaskStatus ExecutionStatus() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<TreeAsset> asset_;
    std::shared_ptr<TreeRun> run_;
    bool started_ = false;
};

}  // namespace engine
