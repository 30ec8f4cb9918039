/*
 * Runs one behaviour tree on its scene object, again and again. Init and SubInit build the tree
 * for the first run, while ReInit and ReSubInit start a pooled one anew. A run ends through
 * EndRun, which refuses a second end, and then Pool, which hands the behaviour to the manager.
 * Sub-behaviours share their parent's snapshot agent, so one revert at the root undoes the
 * recorded changes of the whole family.
 */
#include "park/behavior/Behavior.h"

#include "park/behavior/BTManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace BehaviorLogic {

namespace {
constexpr const char* kNoParent = "创建子行为树失败,父节点不能为空";
}

void Behavior::AddTree(std::shared_ptr<engine::TreeAsset> tree) {
    tree_ = sceneObject().AddComponent<engine::BehaviorTree>();
    // The tree must wait for EnableBehavior, because the information and callback are set only
    // after it is built.
    tree_->startWhenEnabled = false;
    treeAsset_ = std::move(tree);
    tree_->SetTreeAsset(treeAsset_);
}

void Behavior::StartRun(std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish) {
    // `info` must not be null. A missing actor is written as "null", so a tree named Walk without
    // actors gives "Walk_null".
    const auto& actors = info->Actors;
    const auto actorName = !actors.empty() && actors.front() ? actors.front()->name() : std::string("null");
    SetName((treeAsset_ ? treeAsset_->name() : std::string()) + "_" + actorName);
    Info = std::move(info);
    onFinish_ = std::move(onfinish);
}

void Behavior::Init(std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info,
                    FinishCallback onfinish) {
    SnapshotAgent = std::make_shared<BehaviorLogic::SnapshotAgent>();
    AddTree(std::move(tree));
    StartRun(std::move(info), std::move(onfinish));
    tree_->EnableBehavior();
}

void Behavior::ReInit(std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish) {
    StartRun(std::move(info), std::move(onfinish));
    // Cleared before the tree is enabled, so that a tree which ends at once is not refused as
    // already finished.
    finished_ = false;
    sceneObject().SetActive(true);
    tree_->EnableBehavior();
}

void Behavior::SubInit(engine::Handle<Behavior> parent, std::shared_ptr<engine::TreeAsset> tree,
                       std::shared_ptr<BehaviorInfo> info, int subIndex, FinishCallback onfinish) {
    if (!parent) {
        engine::Log::Error(kNoParent);
        return;
    }
    Parent = parent;
    SnapshotAgent = parent->SnapshotAgent;
    ranAsSub_ = true;
    AddTree(std::move(tree));
    StartRun(std::move(info), std::move(onfinish));
    // Set before enabling, since tasks use the sub-index to choose their idle point.
    subIndex_ = subIndex;
    tree_->EnableBehavior();
}

void Behavior::ReSubInit(engine::Handle<Behavior> parent, std::shared_ptr<BehaviorInfo> info, int subIndex,
                         FinishCallback onfinish) {
    if (!parent) {
        engine::Log::Error(kNoParent);
        return;
    }
    Parent = parent;
    SnapshotAgent = parent->SnapshotAgent;
    ranAsSub_ = true;
    StartRun(std::move(info), std::move(onfinish));
    finished_ = false;
    sceneObject().SetActive(true);
    subIndex_ = subIndex;
    tree_->EnableBehavior();
}

void Behavior::BecomeRoot() {
    if (!ranAsSub_) return;
    ranAsSub_ = false;
    Parent = {};
    subIndex_ = 0;
    // The old agent belongs to the former parent; keeping it would let this run's revert undo that
    // family's changes.
    SnapshotAgent = std::make_shared<BehaviorLogic::SnapshotAgent>();
}

engine::Handle<Behavior> Behavior::Root() const {
    // Starts at this behaviour, so a root returns itself. The handle needs a non-const pointer,
    // hence the cast.
    auto root = engine::Handle<Behavior>::From(const_cast<Behavior*>(this));
    while (root->IsSubBehavior()) root = root->Parent;
    return root;
}

bool Behavior::EndRun(bool revert) {
    if (finished_) {
        const auto root = Root();
        engine::Log::Error(std::string("重复调用BehaviorFinish,行为树名称:") +
                           (root->treeAsset_ ? root->treeAsset_->name() : std::string()));
        return false;
    }
    // A sub-behaviour leaves the revert to its root, because the shared agent also holds changes
    // of the parent, which may still be running.
    if (!IsSubBehavior() && revert) Revert();
    return true;
}

void Behavior::Pool() {
    // Set before the tree is disabled, so an attempt to end the run again during that step is
    // refused.
    finished_ = true;
    if (tree_) tree_->DisableBehavior();
    if (auto manager = BTManager::Instance()) manager->PushBehavior(engine::Handle<Behavior>::From(this));
}

void Behavior::Finish(bool revert, bool forceFinish) {
    if (!EndRun(revert)) return;
    // The callback may start other behaviours; this one is not pooled yet, so none takes it.
    if (onFinish_) onFinish_(forceFinish);
    Pool();
}

void Behavior::Cancel(bool revert) {
    // Differs from Finish in that the callback is not called.
    if (EndRun(revert)) Pool();
}

void Behavior::ForceFinish() {
    Finish(true, true);
    // Children may change while they finish: collect them first.
    std::vector<engine::Handle<Behavior>> children;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto child = transform().GetChild(i)->sceneObject().GetComponent<Behavior>()) children.push_back(child);
    // A handle is tested again because an earlier child's callback may have removed a later child.
    for (const auto& child : children)
        if (child) child->Finish(true, true);
}

void Behavior::Restart(std::shared_ptr<BehaviorInfo> info, bool revert) {
    // The run goes on with its callback and sub-index and does not pass through the pool. The old
    // information stays in place until the tree is disabled.
    if (!IsSubBehavior() && revert) Revert();
    if (tree_) tree_->DisableBehavior();
    Info = std::move(info);
    StartRoutine(EnableNextFrame());
}

engine::Routine Behavior::EnableNextFrame() {
    co_await engine::NextFrame{};
    // The tree is checked again because it may have gone during the wait.
    if (tree_) tree_->EnableBehavior();
}

void Behavior::Record(engine::Handle<engine::SceneObject> object, std::shared_ptr<SnapshotBase> snapshot) {
    if (SnapshotAgent) SnapshotAgent->TakeSnapshot(object, snapshot);
}

void Behavior::RemoveSnapshot(engine::Handle<engine::SceneObject> object, ESnapType kind) {
    if (SnapshotAgent) SnapshotAgent->RemoveSnapshot(object, kind);
}

void Behavior::Revert() {
    if (!SnapshotAgent) return;
    SnapshotAgent->RevertSnapshot();
    // Without this the same records would be put back a second time by a later revert, as a reused
    // root keeps its agent.
    SnapshotAgent->ClearSnapshot();
}

void Behavior::ClearRecord() {
    if (SnapshotAgent) SnapshotAgent->ClearSnapshot();
}

}  // namespace BehaviorLogic
