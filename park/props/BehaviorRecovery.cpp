/*
 * Moves an object's state into a node and back again. Saving takes the children away from
 * recoveryParent, so it changes the scene and is meant to be paired with a restore from the
 * returned node.
 */
#include "park/props/BehaviorRecovery.h"

#include "platform/engine/SceneObject.h"

namespace Ridgefell {

std::shared_ptr<BehaviorRecoveryNode> BehaviorRecoveryAnimator::GetBehaviorRecoveryNode() {
    auto node = std::make_shared<BehaviorRecoveryNode>();
    // Without an animator the node keeps its defaults, hash -1 and time 0.
    if (anim) {
        const auto state = anim->GetCurrentAnimatorStateInfo(0);
        node->time = state.normalizedTime;
        node->shortNameHash = state.shortNameHash;
    }
    if (!recoveryParent) return node;
    // The children are listed first because reparenting shrinks recoveryParent's child list;
    // moving them while counting by index would skip every second one.
    std::vector<engine::Transform*> children;
    for (int i = 0; i < recoveryParent->childCount(); ++i) children.push_back(recoveryParent->GetChild(i));
    for (auto* child : children) {
        auto saved = std::make_shared<BehaviorRecoveryNode::RecoveryNode>();
        saved->tran = engine::Handle<engine::Transform>::From(child);
        // The pose is read before the child moves, as local values are relative to the parent it
        // hangs under.
        saved->localP = child->localPosition();
        saved->localS = child->localScale();
        saved->localR = child->localRotation();
        child->SetParent(&engine::SceneObject::Create("RecoveryParent")->transform());
        child->sceneObject().SetActive(false);
        node->listNode.push_back(std::move(saved));
    }
    return node;
}

void BehaviorRecoveryAnimator::SetBehaviorRecoveryNode(std::shared_ptr<BehaviorRecoveryNode> node) {
    if (!node) return;
    for (const auto& saved : node->listNode) {
        if (!saved || !saved->tran) continue;
        auto& child = *saved->tran;
        // The parent is set before the pose, so that the saved local values apply relative to
        // recoveryParent and not to the parking object.
        child.SetParent(recoveryParent.get());
        child.SetLocalPosition(saved->localP);
        child.SetLocalRotation(saved->localR);
        child.SetLocalScale(saved->localS);
        child.sceneObject().SetActive(true);
    }
    if (anim) RecoveryAnimator(node->shortNameHash, node->time);
}

void BehaviorRecoveryAnimator::RecoveryAnimator(int hash, float normalizedTime) {
    if (anim) anim->Play(hash, 0, normalizedTime);
}

}  // namespace Ridgefell
