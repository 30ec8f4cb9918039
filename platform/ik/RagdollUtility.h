#pragma once
// Turns an animated character whose bones carry rigid bodies, colliders and joints into a
// ragdoll and back. While animated, every bone body is kinematic. EnableRagdoll releases the
// bodies from the animated pose and stops the animator (nothing when already in ragdoll
// state); DisableRagdoll makes them kinematic again and blends the bones from where they lie
// back to the pose they had when the ragdoll began over `ragdollToAnimationTime` seconds, then
// restarts the animator (nothing when not in ragdoll state). The character's FullBodyIK is
// switched off when the utility starts and on when the ragdoll is enabled. Main thread; lives
// with its object.

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace engine {

class Animator;
class FullBodyIK;
class Rigidbody;

class RagdollUtility final : public Component {
public:
    float ragdollToAnimationTime = 0.2f;

    bool isRagdoll() const { return isRagdoll_; }
    void EnableRagdoll();
    void DisableRagdoll();

protected:
    void Start() override;

private:
    struct Bone {
        Handle<Rigidbody> body;
        Vector3 animatedPosition;  // local pose when the ragdoll began
        Quaternion animatedRotation;
    };
    void FindBones();
    Routine BlendToAnimation();

    std::vector<Bone> bones_;
    Handle<Animator> animator_;
    Handle<FullBodyIK> ik_;
    bool isRagdoll_ = false;
    bool found_ = false;
};

}  // namespace engine
