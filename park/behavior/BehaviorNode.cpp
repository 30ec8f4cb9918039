/*
 * Starts a behaviour by building a new child object for it, and stops behaviours by walking those
 * same children, so the scene hierarchy is the node's one list of what it holds.
 */
#include "park/behavior/BehaviorNode.h"

#include "park/behavior/Behavior.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace BehaviorLogic {

engine::Handle<Behavior> BehaviorNode::StartBehavior(std::shared_ptr<engine::TreeAsset> tree,
                                                     std::shared_ptr<BehaviorInfo> info,
                                                     std::function<void(bool)> onfinish) {
    auto object = engine::SceneObject::Create("Behavior");
    object->transform().SetParent(&transform(), false);
    auto behavior = object->AddComponent<Behavior>();
    behavior->Init(std::move(tree), std::move(info), std::move(onfinish));
    return behavior;
}

void BehaviorNode::StopBehavior() {
    // Handles are collected first because finishing runs callbacks that may add or remove children
    // while they are indexed. Each is tested again, as an earlier finish may have destroyed it.
    std::vector<engine::Handle<Behavior>> behaviors;
    for (int i = 0; i < transform().childCount(); ++i)
        if (auto behavior = transform().GetChild(i)->sceneObject().GetComponent<Behavior>())
            behaviors.push_back(behavior);
    for (const auto& behavior : behaviors)
        if (behavior) behavior->Finish(true, false);
}

}  // namespace BehaviorLogic
