/*
 * The switch between animation and physics turns on isRagdoll_ and one list of bones.
 * EnableRagdoll stores each bone's local pose before it releases the body, and DisableRagdoll
 * starts a routine that leads the bones back to those poses. The flag is cleared only when that
 * routine ends, so the blend still counts as ragdoll state.
 */
#include "platform/ik/RagdollUtility.h"

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

void RagdollUtility::Start() {
    FindBones();
    if (ik_) ik_->SetEnabled(false);
}

void RagdollUtility::FindBones() {
    // EnableRagdoll may come before Start, and a second search would add every body to the list
    // again.
    if (found_) return;
    found_ = true;
    animator_ = sceneObject().GetComponent<Animator>();
    ik_ = sceneObject().GetComponent<FullBodyIK>();
    for (auto& body : sceneObject().GetComponentsInChildren<Rigidbody>(true)) {
        body->SetIsKinematic(true);
        bones_.push_back({body, {}, Quaternion::identity});
    }
}

void RagdollUtility::EnableRagdoll() {
    if (isRagdoll_) return;
    FindBones();
    StopAllRoutines();
    isRagdoll_ = true;
    for (Bone& bone : bones_) {
        Rigidbody* body = bone.body.get();
        if (!body) continue;
        bone.animatedPosition = body->transform().localPosition();
        bone.animatedRotation = body->transform().localRotation();
        body->SetIsKinematic(false);
        body->WakeUp();
    }
    if (animator_) animator_->SetEnabled(false);
    if (ik_) ik_->SetEnabled(true);
}

void RagdollUtility::DisableRagdoll() {
    if (!isRagdoll_) return;
    for (Bone& bone : bones_)
        if (Rigidbody* body = bone.body.get()) body->SetIsKinematic(true);
    // A second call during the blend ends the running routine and starts afresh from the pose
    // reached so far, with the full time ahead.
    StopAllRoutines();
    StartRoutine(BlendToAnimation());
}

Routine RagdollUtility::BlendToAnimation() {
    struct From {
        Vector3 position;
        Quaternion rotation;
    };
    std::vector<From> from;
    for (const Bone& bone : bones_) {
        const Rigidbody* body = bone.body.get();
        // A lost body still gets an entry, so that from[i] and bones_[i] stay the same bone.
        from.push_back(body ? From{body->transform().localPosition(), body->transform().localRotation()}
                            : From{Vector3::zero, Quaternion::identity});
    }
    for (float elapsed = 0.0f;;) {
        // With 0.2 seconds and frames of 0.05, t goes through about 0, 0.25, 0.5, 0.75 and 1. A
        // time of zero or less gives 1 at once and avoids the division.
        const float t = ragdollToAnimationTime > 0.0f ? Mathf::Clamp01(elapsed / ragdollToAnimationTime) : 1.0f;
        for (std::size_t i = 0; i < bones_.size(); ++i) {
            Rigidbody* body = bones_[i].body.get();
            if (!body) continue;
            body->transform().SetLocalPosition(Vector3::Lerp(from[i].position, bones_[i].animatedPosition, t));
            body->transform().SetLocalRotation(Quaternion::Slerp(from[i].rotation, bones_[i].animatedRotation, t));
        }
        // Tested after the poses are set, so the last pass puts the bones exactly on the stored
        // pose.
        if (t >= 1.0f) break;
        co_await NextFrame{};
        elapsed += Time::deltaTime();
    }
    isRagdoll_ = false;
    if (animator_) animator_->SetEnabled(true);
}

}  // namespace engine
