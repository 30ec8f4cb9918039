#pragma once
// One running or pooled behaviour: the component on the behaviour's own scene object that
// carries its tree component, its information, its finish callback and the snapshot agent in
// which its tasks record. Roots own their agent; a sub-behaviour hangs below its parent's
// object and records into the root's agent. Finishing reverts (roots only, when asked), calls
// the finish callback, stops the tree and hands the behaviour back to the manager's pool; the
// object stays in place for the next start of the same tree.
//
// Main thread only. A finish callback runs synchronously, before the behaviour is pooled; a
// repeated finish or cancel is logged and changes nothing.

#include <functional>
#include <memory>

#include "park/behavior/BehaviorInfo.h"
#include "park/behavior/SnapshotAgent.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Component.h"

namespace BehaviorLogic {

class Behavior : public engine::Component {
public:
    using FinishCallback = std::function<void(bool)>;

    engine::Handle<Behavior> Parent;
    std::shared_ptr<BehaviorLogic::SnapshotAgent> SnapshotAgent;
    std::shared_ptr<BehaviorInfo> Info;

    void Init(std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish);
    void ReInit(std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish);
    void SubInit(engine::Handle<Behavior> parent, std::shared_ptr<engine::TreeAsset> tree,
                 std::shared_ptr<BehaviorInfo> info, int subIndex, FinishCallback onfinish);
    void ReSubInit(engine::Handle<Behavior> parent, std::shared_ptr<BehaviorInfo> info, int subIndex,
                   FinishCallback onfinish);

    void Finish(bool revert, bool forceFinish);
    void Cancel(bool revert);
    // Finishes this behaviour and then every child behaviour, all with revert and force.
    void ForceFinish();
    // Reverts when asked (roots only), stops the tree, and starts it again one frame later
    // with the new information.
    void Restart(std::shared_ptr<BehaviorInfo> info, bool revert);

    void Record(engine::Handle<engine::SceneObject> object, std::shared_ptr<SnapshotBase> snapshot);
    void RemoveSnapshot(engine::Handle<engine::SceneObject> object, ESnapType kind);
    // Reverts the agent's snapshots, then forgets them.
    void Revert();
    void ClearRecord();

    const std::shared_ptr<engine::TreeAsset>& TreeAsset() const { return treeAsset_; }
    bool TestMode() const { return Info && Info->TestMode; }
    // Has a live parent.
    bool IsSubBehavior() const { return static_cast<bool>(Parent); }
    engine::Handle<Behavior> Root() const;
    int SubIndex() const { return subIndex_; }
    bool IsFinished() const { return finished_; }
    engine::Handle<engine::BehaviorTree> Tree() const { return tree_; }

private:
    friend class BTManager;

    // A behaviour that last ran as a sub-behaviour loses its parent and sub-index and gets an
    // empty agent of its own; a root keeps its agent with what was left in it.
    void BecomeRoot();
    // Names the object after the tree and actor 0, keeps the run's facts and enables the tree.
    void StartRun(std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish);
    void AddTree(std::shared_ptr<engine::TreeAsset> tree);
    // The shared end of Finish and Cancel; false (logged) when already finished.
    bool EndRun(bool revert);
    void Pool();
    engine::Routine EnableNextFrame();

    int subIndex_ = 0;
    engine::Handle<engine::BehaviorTree> tree_;
    std::shared_ptr<engine::TreeAsset> treeAsset_;
    FinishCallback onFinish_;
    bool finished_ = false;
    bool ranAsSub_ = false;
};

}  // namespace BehaviorLogic
