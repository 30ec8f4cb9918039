#pragma once
// The behaviour manager of a park scene: builds one node per behaviour type and loads the tree
// assets when the scene starts, starts behaviours on demand of the scripts, and keeps finished
// behaviours in one pool per tree asset (oldest first), from which the next start of that tree
// takes one instead of building a new one. Nothing of a behaviour is destroyed.
//
// Main thread only. Refused starts are logged, reported through onfinish(false) and give none.
// Editor fields: "Configs" (tree asset names) and "BehaviorTypes" (type names).

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "park/behavior/Behavior.h"
#include "park/behavior/BehaviorInfo.h"
#include "park/behavior/BehaviorNode.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace BehaviorLogic {

class BTManager : public engine::Component, public framework::EditorFields {
public:
    using FinishCallback = std::function<void(bool)>;

    std::vector<std::string> Configs;
    std::vector<std::string> BehaviorTypes;
    std::map<std::string, std::shared_ptr<engine::TreeAsset>> BehaviorItems;

    void ReadEditorFields(const framework::SceneFields& fields) override;

    // The scene's manager: the cached one, else the first found (logged when none).
    static engine::Handle<BTManager> Instance();

    // Builds the type nodes and loads the tree assets; runs once when the scene starts.
    void Start() override;

    engine::Handle<Behavior> StartBehavior(std::string type, std::string behaviorName, std::shared_ptr<BehaviorInfo> info,
                                           FinishCallback onfinish);
    void StopBehavior(std::string type);
    engine::Handle<Behavior> PopBehavior(engine::Handle<BehaviorNode> node, std::shared_ptr<engine::TreeAsset> tree,
                                         std::shared_ptr<BehaviorInfo> info, FinishCallback onfinish);
    void PopSubBehavior(engine::Handle<Behavior> parent, engine::Handle<engine::Transform> node,
                        std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info, int subIndex,
                        FinishCallback onfinish);
    void PushBehavior(engine::Handle<Behavior> behavior);

    // The type's node, or none.
    engine::Handle<BehaviorNode> TypeNode(const std::string& type) const;
    // How many finished behaviours of that tree wait in its pool.
    int PooledCount(const std::shared_ptr<engine::TreeAsset>& tree) const;

private:
    // The oldest pooled behaviour of the tree (taken out of the pool), or none.
    engine::Handle<Behavior> TakePooled(const std::shared_ptr<engine::TreeAsset>& tree);

    static inline engine::Handle<BTManager> cached_;
    std::map<std::string, engine::Handle<BehaviorNode>> typeNodes_;
    std::map<std::shared_ptr<engine::TreeAsset>, std::deque<engine::Handle<Behavior>>> pool_;
};

}  // namespace BehaviorLogic
