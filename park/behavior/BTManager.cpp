/*
 * Hands out behaviours and takes them back. Start fills the type nodes and the tree table, and
 * until it has run StartBehavior refuses every request. An accepted request goes to PopBehavior,
 * which reuses a pooled behaviour of the same tree or lets the type's node build one. When a run
 * ends, the behaviour returns itself through PushBehavior, so the pool is shared by root and
 * sub-behaviours, and both pop methods must reset whatever the last role left behind.
 */
#include "park/behavior/BTManager.h"

#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Find.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "startup/entry/GameEntry.h"

namespace BehaviorLogic {

void BTManager::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("Configs", Configs);
    fields.Read("BehaviorTypes", BehaviorTypes);
}

engine::Handle<BTManager> BTManager::Instance() {
    // The cache is static, so it is shared by all scenes. A failed search is not remembered: each
    // further call searches and logs again.
    if (cached_) return cached_;
    cached_ = engine::FindFirstObjectByType<BTManager>();
    if (!cached_) engine::Log::Error("场景中不存在BTManager");
    return cached_;
}

void BTManager::Start() {
    for (const auto& type : BehaviorTypes) {
        auto object = engine::SceneObject::Create(type);
        auto node = object->AddComponent<BehaviorNode>();
        object->transform().SetParent(&transform(), false);
        typeNodes_[type] = node;
    }
    const auto& resource = Ridgefell::GameEntry::Resource();
    for (const auto& name : Configs) {
        const auto document = resource ? resource->LoadAsset(name, engine::TreeAsset::kAssetType) : nullptr;
        auto tree = document ? engine::TreeAsset::FromDocument(*document) : nullptr;
        // A missing resource component, asset or readable document all end here, and the remaining
        // configs are still loaded.
        if (!tree) {
            engine::Log::Error("加载行为树失败: " + name);
            continue;
        }
        // The key is the asset's own name, not the config entry, and StartBehavior must be given
        // that name. Of two assets with the same name the later one stays.
        BehaviorItems[tree->name()] = std::move(tree);
    }
}

engine::Handle<BehaviorNode> BTManager::TypeNode(const std::string& type) const {
    const auto found = typeNodes_.find(type);
    return found == typeNodes_.end() ? engine::Handle<BehaviorNode>() : found->second;
}

engine::Handle<Behavior> BTManager::StartBehavior(std::string type, std::string behaviorName,
                                                  std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish) {
    std::string message;
    const auto tree = BehaviorItems.find(behaviorName);
    if (type.empty() || behaviorName.empty()) message = "开始行为错误,type或behaviorName为空";
    else if (!TypeNode(type)) message = "开始行为错误,不存在的行为类型:" + type;
    else if (tree == BehaviorItems.end()) message = "开始行为错误,不存在的行为树:" + behaviorName;
    else return PopBehavior(TypeNode(type), tree->second, std::move(info), std::move(onfinish));
    engine::Log::Error(message);
    if (onfinish) onfinish(false);
    return {};
}

void BTManager::StopBehavior(std::string type) {
    if (auto node = TypeNode(type)) node->StopBehavior();
}

engine::Handle<Behavior> BTManager::TakePooled(const std::shared_ptr<engine::TreeAsset>& tree) {
    const auto found = pool_.find(tree);
    if (found == pool_.end()) return {};
    auto& waiting = found->second;
    // Handles whose behaviour is gone are dropped on the way: from a queue of none, A, B this
    // returns A and leaves B.
    while (!waiting.empty()) {
        auto behavior = waiting.front();
        waiting.pop_front();
        if (behavior) return behavior;
    }
    return {};
}

engine::Handle<Behavior> BTManager::PopBehavior(engine::Handle<BehaviorNode> node,
                                                std::shared_ptr<engine::TreeAsset> tree,
                                                std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish) {
    if (!node) return {};
    auto behavior = TakePooled(tree);
    if (!behavior) return node->StartBehavior(std::move(tree), std::move(info), std::move(onfinish));
    behavior->transform().SetParent(&node->transform(), false);
    // The behaviour may have last run under a parent. This must come before ReInit, which enables
    // the tree, or the new run would still use that parent, its snapshots and the old sub-index.
    behavior->BecomeRoot();
    behavior->ReInit(std::move(info), std::move(onfinish));
    return behavior;
}

void BTManager::PopSubBehavior(engine::Handle<Behavior> parent, engine::Handle<engine::Transform> node,
                               std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info,
                               int subIndex, FinishCallback onfinish) {
    if (!parent) {
        engine::Log::Error("创建子行为树失败,父节点不能为空");
        return;
    }
    if (!node) return;
    // No BecomeRoot is needed here, since ReSubInit replaces the parent, snapshot agent and
    // sub-index itself.
    if (auto behavior = TakePooled(tree)) {
        behavior->transform().SetParent(node.get(), false);
        behavior->ReSubInit(parent, std::move(info), subIndex, std::move(onfinish));
        return;
    }
    auto object = engine::SceneObject::Create("SubBehavior");
    object->transform().SetParent(node.get(), false);
    object->AddComponent<Behavior>()->SubInit(parent, std::move(tree), std::move(info), subIndex, std::move(onfinish));
}

void BTManager::PushBehavior(engine::Handle<Behavior> behavior) {
    // A behaviour must be pushed once per run, or two starts could receive the same one; the
    // finished flag in Behavior sees to that.
    if (behavior) pool_[behavior->TreeAsset()].push_back(behavior);
}

int BTManager::PooledCount(const std::shared_ptr<engine::TreeAsset>& tree) const {
    // Uses find so that asking about a tree does not add an empty queue for it.
    const auto found = pool_.find(tree);
    return found == pool_.end() ? 0 : static_cast<int>(found->second.size());
}

}  // namespace BehaviorLogic
