#pragma once
// Saves an object's visible state so that the scripts can restore it later: the animator's
// current state and time, and the children of a chosen parent, which are parked (inactive)
// under objects of their own until they are put back. Main thread; a node holds weak handles,
// so children destroyed in between are skipped when restoring.

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace Ridgefell {

// The saved state of one object.
class BehaviorRecoveryNode {
public:
    // One parked child with its local pose.
    class RecoveryNode {
    public:
        engine::Handle<engine::Transform> tran;
        engine::Vector3 localP;
        engine::Vector3 localS;
        engine::Quaternion localR;
    };

    float time = 0.0f;
    int shortNameHash = -1;
    std::vector<std::shared_ptr<RecoveryNode>> listNode;
};

class BehaviorRecoveryAnimator : public engine::Component {
public:
    std::string recoveryPointName;
    engine::Handle<engine::Transform> recoveryParent;
    engine::Handle<engine::Animator> anim;

    // Records the animator state and parks every child of recoveryParent under a new object
    // named "RecoveryParent" (one per child), inactive.
    std::shared_ptr<BehaviorRecoveryNode> GetBehaviorRecoveryNode();
    // Puts the parked children back under recoveryParent, active, and the animator state.
    void SetBehaviorRecoveryNode(std::shared_ptr<BehaviorRecoveryNode> node);
    // Plays the state with that hash on layer 0 from `normalizedTime`.
    void RecoveryAnimator(int hash, float normalizedTime);

protected:
    void Awake() override { anim = sceneObject().GetComponent<engine::Animator>(); }
};

}  // namespace Ridgefell
