/*
 * Start measures how the tourist's root lies to the pelvis and holds the copy's bodies still;
 * EnableRagdoll lets them go. From then on the routines and the late update work through shared
 * weights: SmoothEnable and SmoothDisable change them, and Follow applies them to the root and the
 * effectors. Once the copy rests, SmoothEnable calls SwitchToAnimation, which starts SmoothDisable
 * through DisableRagdoll. EnableRagdoll must come after Start, since the bodies it wakes are
 * collected there.
 */
#include "park/ride/RagdollController.h"

#include "platform/animation/Animator.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/ik/FullBodyIK.h"
#include "platform/physics/Rigidbody.h"

namespace Ridgefell {

namespace {

using engine::Handle;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;

// The follow's blend-in takes 1 / kBlendInRate seconds.
constexpr float kBlendInRate = 2.0f;
constexpr float kMaxRestWait = 5.0f;
// Squared, so the limit is a move of about 0.03 units between two tested frames.
constexpr float kRestDisplacementSquared = 0.001f;
constexpr float kSleepThreshold = 0.01f;

Handle<Transform> Child(const Handle<Transform>& from, std::string_view path) {
    if (!from) return {};
    return Handle<Transform>::From(from->Find(path));
}

void Aim(engine::IKEffector& effector, const Handle<Transform>& target) {
    if (!target) return;
    effector.position = target->position();
    effector.rotation = target->rotation();
}

}  // namespace

bool RagdollController::IsFaceUp() const { return Vector3::Dot(transform().forward(), Vector3::up) > 0.0f; }

void RagdollController::Start() {
    ik = sceneObject().GetComponent<engine::FullBodyIK>();
    if (!ik) ik = sceneObject().AddComponent<engine::FullBodyIK>();
    ik->solverWeight = 0.0f;
    animator = sceneObject().GetComponent<engine::Animator>();
    FindTargets();

    Transform& root = transform();
    const Transform* pelvis = ik->pelvis();
    // Stored in the pelvis's frame so that Follow can rebuild the root from the pelvis: with the
    // pelvis at yaw 90° and the root at 120° this holds 30°, and a pelvis later at 200° puts the
    // root at 230°.
    if (pelvisTarget) rootRelativeToPelvis = Quaternion::Inverse(pelvisTarget->rotation()) * root.rotation();
    if (pelvis) pelvisToRoot = Quaternion::Inverse(pelvis->rotation()) * (root.position() - pelvis->position());
    rootTargetPosition = root.position();
    rootTargetRotation = root.rotation();

    if (!RagdollTarget) return;
    for (auto& body : RagdollTarget->GetComponentsInChildren<engine::Rigidbody>()) {
        body->SetIsKinematic(true);
        body->SetSleepThreshold(kSleepThreshold);
        rigidbones.emplace_back(body, IsMotorcycle);
    }
}

// The searches build on one another and Child passes an empty handle on, so a copy without the
// hips bone yields no targets at all.
void RagdollController::FindTargets() {
    if (!RagdollTarget) return;
    const auto copy = Handle<Transform>::From(&RagdollTarget->transform());
    pelvisTarget = Child(copy, "Root/Model/Tourist/mixamorig:Hips");
    leftFootTarget = Child(pelvisTarget, "mixamorig:LeftUpLeg/mixamorig:LeftLeg/mixamorig:LeftFoot");
    rightFootTarget = Child(pelvisTarget, "mixamorig:RightUpLeg/mixamorig:RightLeg/mixamorig:RightFoot");
    bodyTarget = Child(pelvisTarget, "mixamorig:Spine");
    const auto chest = Child(bodyTarget, "mixamorig:Spine1/mixamorig:Spine2");
    leftHandTarget = Child(chest, "mixamorig:LeftShoulder/mixamorig:LeftArm/mixamorig:LeftForeArm/mixamorig:LeftHand");
    rightHandTarget = Child(chest, "mixamorig:RightShoulder/mixamorig:RightArm/mixamorig:RightForeArm/mixamorig:RightHand");
}

void RagdollController::EnableRagdoll(const Vector3& velocity) {
    if (RagdollTarget) RagdollTarget->transform().SetParent(nullptr);
    isRagdoll = true;
    for (Rigidbone& bone : rigidbones) bone.WakeUp(velocity);
    // The root follows at full strength from the first follow, while limbs and body blend in.
    rootWeight = 1.0f;
    if (ik) {
        ik->solverWeight = 1.0f;
        ik->SetEnabled(true);
    }
    // An enabled animator would keep writing the pose that the follow is to replace.
    if (animator) animator->SetEnabled(false);
    weight = bodyWeight = 0.0f;
    StopAllRoutines();
    StartRoutine(SmoothEnable());
}

engine::Routine RagdollController::SmoothEnable() {
    float blend = 0.0f;
    weight = bodyWeight = engine::Mathf::Clamp01(blend);
    co_await engine::NextFrame{};
    for (;;) {
        // Frames of 0.02 s add 0.04 each, so the blend-in lasts 25 of them.
        blend += engine::Time::deltaTime() * kBlendInRate;
        if (blend >= 1.0f) break;
        weight = bodyWeight = blend;
        co_await engine::NextFrame{};
    }
    // The rest check: the root barely moved since the last frame, or it waited long enough.
    // A frame whose follow saw no new physics step moved nothing, so it proves no rest and is
    // not tested.
    Vector3 last = transform().position();
    float lastStep = followedStep;
    for (float elapsed = 0.0f;;) {
        co_await engine::NextFrame{};
        // Counted from the end of the blend-in, so a copy that keeps rolling is followed for about
        // 5.5 s before the wait is given up.
        if (elapsed >= kMaxRestWait) break;
        elapsed += engine::Time::deltaTime();
        if (followedStep == lastStep) continue;
        lastStep = followedStep;
        const Vector3 now = transform().position();
        if ((now - last).sqrMagnitude() < kRestDisplacementSquared) break;
        last = now;
    }
    SwitchToAnimation(1.0f);
}

void RagdollController::LateUpdate() {
    if (isRagdoll && weight > 0.0f) Follow();
}

void RagdollController::Follow() {
    if (!ik) return;
    followedStep = engine::Time::fixedTime();
    for (auto* effector : {&ik->leftHandEffector, &ik->rightHandEffector, &ik->leftFootEffector, &ik->rightFootEffector}) {
        effector->positionWeight = weight;
        effector->rotationWeight = weight;
    }
    ik->bodyEffector.positionWeight = bodyWeight;
    ik->bodyEffector.rotationWeight = bodyWeight;
    if (pelvisTarget) {
        Transform& root = transform();
        const Quaternion pelvisRotation = pelvisTarget->rotation();
        // At rootWeight 1 the root sits where the copy's pelvis puts it, at 0 on the target set by
        // DisableRagdoll, and at 0.5 halfway.
        root.SetPosition(Vector3::Lerp(rootTargetPosition, pelvisTarget->position() + pelvisRotation * pelvisToRoot,
                                       engine::Mathf::Clamp01(rootWeight)));
        root.SetRotation(Quaternion::Lerp(rootTargetRotation, pelvisRotation * rootRelativeToPelvis, rootWeight));
    }
    Aim(ik->leftHandEffector, leftHandTarget);
    Aim(ik->rightHandEffector, rightHandTarget);
    Aim(ik->leftFootEffector, leftFootTarget);
    Aim(ik->rightFootEffector, rightFootTarget);
    Aim(ik->bodyEffector, bodyTarget);
}

void RagdollController::SwitchToAnimation(float time) {
    if (animator) {
        animator->SetEnabled(true);
        animator->Play(IsFaceUp() ? "Lie" : "TumbleIdle");
    }
    // The copy and controller are kept, because a later rescue calls DisableRagdoll again with its
    // own end action.
    if (isRagdoll) DisableRagdoll(time, nullptr, false);
}

void RagdollController::DisableRagdoll(float time, std::function<void()> end, bool destroy) {
    // Switched off but not destroyed: Follow goes on reading the copy's bones while the blend runs
    // out.
    if (RagdollTarget) RagdollTarget->SetActive(false);
    Vector3 facing = transform().up();
    // The root's up axis points along the lying body. Face up it is reversed, so with up at
    // (0,0,1) the tourist will face (0,0,-1).
    if (IsFaceUp()) facing = -facing;
    if (ik && ik->pelvis()) rootTargetPosition = ik->pelvis()->position();
    rootTargetRotation = Quaternion::LookRotation(Vector3::ProjectOnPlane(facing, Vector3::up));
    StopAllRoutines();
    StartRoutine(SmoothDisable(time, std::move(end), destroy));
}

engine::Routine RagdollController::SmoothDisable(float time, std::function<void()> end, bool destroy) {
    bodyWeight = 0.0f;
    for (float left = time; left >= 0.0f; left -= engine::Time::deltaTime()) {
        // With a time of 0.6 and 0.3 s left, blend is 0.5 and rootWeight 0.25. A time of 0 takes
        // the other branch, which avoids dividing by it.
        const float blend = time > 0.0f ? 1.0f - engine::Mathf::Clamp01((time - left) / time) : 0.0f;
        rootWeight = 0.5f * blend;
        weight = blend;
        co_await engine::NextFrame{};
    }
    rootWeight = weight = 0.0f;
    if (ik) {
        for (auto* effector : {&ik->leftHandEffector, &ik->rightHandEffector, &ik->leftFootEffector,
                               &ik->rightFootEffector, &ik->bodyEffector}) {
            effector->positionWeight = 0.0f;
            effector->rotationWeight = 0.0f;
        }
        ik->solverWeight = 0.0f;
        ik->SetEnabled(false);
    }
    isRagdoll = false;
    if (animator) animator->SetEnabled(true);
    // Runs after the reset, since the action can start the walk at once, and before the
    // destruction of the controller that runs it.
    if (end) end();
    if (destroy) {
        if (RagdollTarget) engine::Destroy(*RagdollTarget);
        engine::Destroy(*this);
    }
}

}  // namespace Ridgefell
