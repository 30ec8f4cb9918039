/*
 * Enabled solvers sit in one static list, which the frame stage's callback walks, calling Solve on
 * each. Solve places the body first, because moving the pelvis carries the limbs below it, and
 * then bends each limb from where it now is. All corrections are made in world space on top of the
 * pose the bones have at that moment. Bones are kept as handles and tested at each solve, so a
 * lost bone skips its own step only.
 */
#include "platform/ik/FullBodyIK.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "platform/engine/FrameStages.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Mathf.h"

namespace engine {

namespace {

// Every solver that runs, in the order they started.
std::vector<FullBodyIK*>& Running() {
    // The list holds plain pointers and owns nothing, so a solver has to leave it in OnDisable
    // before it goes.
    static std::vector<FullBodyIK*> running;
    return running;
}

void SolveAll(float) {
    // A copy: a solve never starts or stops solvers, but keep the walk safe if one does.
    const std::vector<FullBodyIK*> solvers = Running();
    for (FullBodyIK* solver : solvers) solver->Solve();
}

// Searches depth first, a parent before its children, so the first match in that order wins when a
// name occurs twice. An empty handle means no match.
Handle<Transform> FindBone(const Transform& root, std::string_view name) {
    if (root.name() == name) return Handle<Transform>::From(const_cast<Transform*>(&root));
    for (int i = 0; i < root.childCount(); ++i)
        if (auto found = FindBone(*root.GetChild(i), name)) return found;
    return {};
}

// Both factors are clamped before they are multiplied, so 2.0 with a solver weight of 0.5 gives
// 0.5, not 1.0.
float Weight(float weight, float solverWeight) { return Mathf::Clamp01(weight) * Mathf::Clamp01(solverWeight); }

Vector3 EffectorPosition(const IKEffector& effector) {
    return effector.target ? effector.target->position() : effector.position;
}

Quaternion EffectorRotation(const IKEffector& effector) {
    return effector.target ? effector.target->rotation() : effector.rotation;
}

}  // namespace

IKEffector& FullBodyIK::effector(Limb limb) {
    switch (limb) {
        case Limb::LeftHand: return leftHandEffector;
        case Limb::RightHand: return rightHandEffector;
        case Limb::LeftFoot: return leftFootEffector;
        case Limb::RightFoot: break;
    }
    return rightFootEffector;
}

void FullBodyIK::FindBones() {
    const Transform& root = transform();
    const auto bone = [&](std::string_view name) { return FindBone(root, name); };
    pelvis_ = bone("mixamorig:Hips");
    spine_ = bone("mixamorig:Spine");
    // The chains are stored at the enum's own numbers. Solve casts its loop index back to Limb, so
    // the enum's order and the size of limbs_ must stay in step.
    limbs_[static_cast<int>(Limb::LeftHand)] = {bone("mixamorig:LeftArm"), bone("mixamorig:LeftForeArm"), bone("mixamorig:LeftHand")};
    limbs_[static_cast<int>(Limb::RightHand)] = {bone("mixamorig:RightArm"), bone("mixamorig:RightForeArm"), bone("mixamorig:RightHand")};
    limbs_[static_cast<int>(Limb::LeftFoot)] = {bone("mixamorig:LeftUpLeg"), bone("mixamorig:LeftLeg"), bone("mixamorig:LeftFoot")};
    limbs_[static_cast<int>(Limb::RightFoot)] = {bone("mixamorig:RightUpLeg"), bone("mixamorig:RightLeg"), bone("mixamorig:RightFoot")};
}

void FullBodyIK::Awake() { FindBones(); }

void FullBodyIK::OnEnable() {
    // The initialiser of a local static runs once, so the first solver enabled sets the stage
    // callback and later ones only join the list.
    static const bool stageSet = [] {
        FrameStages::Set(FrameStage::FullBodyIK, &SolveAll);
        return true;
    }();
    (void)stageSet;
    Running().push_back(this);
}

void FullBodyIK::OnDisable() { std::erase(Running(), this); }

void FullBodyIK::Solve() {
    if (solverWeight <= 0.0f) return;
    SolveBody();
    for (int limb = 0; limb < 4; ++limb) SolveLimb(limbs_[limb], effector(static_cast<Limb>(limb)));
}

void FullBodyIK::SolveBody() {
    Transform* pelvis = pelvis_.get();
    Transform* spine = spine_.get();
    if (!pelvis || !spine) return;
    // The pelvis is moved by the offset that the spine lacks, and the spine follows as its
    // descendant. With the spine at height 1.0, the effector at 1.4 and a weight of 0.5, the
    // pelvis rises by 0.2.
    const float positionWeight = Weight(bodyEffector.positionWeight, solverWeight);
    if (positionWeight > 0.0f)
        pelvis->SetPosition(pelvis->position() + (EffectorPosition(bodyEffector) - spine->position()) * positionWeight);
    const float rotationWeight = Weight(bodyEffector.rotationWeight, solverWeight);
    if (rotationWeight > 0.0f) {
        // The turn that would take the spine's present world rotation to the effector's. A
        // weighted share of it, starting from identity, is put in front of the pelvis rotation, so
        // it acts in world space.
        const Quaternion turn = EffectorRotation(bodyEffector) * Quaternion::Inverse(spine->rotation());
        pelvis->SetRotation(Quaternion::Slerp(Quaternion::identity, turn, rotationWeight) * pelvis->rotation());
    }
}

void FullBodyIK::SolveLimb(const Chain& chain, const IKEffector& effector) {
    Transform* upper = chain.upper.get();
    Transform* middle = chain.middle.get();
    Transform* end = chain.end.get();
    if (!upper || !middle || !end) return;
    const float positionWeight = Weight(effector.positionWeight, solverWeight);
    if (positionWeight > 0.0f) {
        const Vector3 root = upper->position();
        // The weight moves the goal, not the joint angles: at 0.5 the limb is solved fully for the
        // point halfway between the end bone and the effector.
        const Vector3 target = Vector3::Lerp(end->position(), EffectorPosition(effector), positionWeight);
        const float upperLength = Vector3::Distance(root, middle->position());
        const float lowerLength = Vector3::Distance(middle->position(), end->position());
        const Vector3 toTarget = target - root;
        const float reach = toTarget.magnitude();
        // A bone without length or a target on the root joint gives no triangle or no direction to
        // divide by, so the limb keeps its position.
        if (upperLength > 0.0f && lowerLength > 0.0f && reach > Vector3::kEpsilon) {
            // The triangle of the two bones and the clamped reach gives the angle at the root;
            // the limb keeps bending the way it bends now.
            const float distance = std::clamp(reach, std::fabs(upperLength - lowerLength) + 1e-4f,
                                               upperLength + lowerLength - 1e-4f);
            const Vector3 direction = toTarget / reach;
            // The law of cosines. Bones of 3 and 4 with the target 5 away give (9 + 25 - 16) / 30
            // = 0.6, which puts the middle joint 1.8 along the line to the target and 2.4 to the
            // side. The clamp keeps rounding from making the later square root negative.
            const float cosRoot = std::clamp(
                (upperLength * upperLength + distance * distance - lowerLength * lowerLength) /
                    (2.0f * upperLength * distance),
                -1.0f, 1.0f);
            // The part of the upper bone that points away from the line to the target. A limb
            // already straight along that line has none, so the bone's up axis stands in, then its
            // forward axis; the two are perpendicular and cannot both lie on the line.
            Vector3 bend = Vector3::ProjectOnPlane(middle->position() - root, direction);
            if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::ProjectOnPlane(upper->up(), direction);
            if (bend.sqrMagnitude() < 1e-10f) bend = Vector3::ProjectOnPlane(upper->forward(), direction);
            bend = bend.normalized();
            const Vector3 middleGoal =
                root + direction * (upperLength * cosRoot) + bend * (upperLength * std::sqrt(1.0f - cosRoot * cosRoot));
            upper->SetRotation(Quaternion::FromToRotation(middle->position() - root, middleGoal - root) * upper->rotation());
            // Read again, because turning the upper bone has carried the middle and end bones with
            // it.
            const Vector3 middleAt = middle->position();
            // Aims at the unclamped target, so a limb that cannot reach it still points towards
            // it, almost straight.
            middle->SetRotation(Quaternion::FromToRotation(end->position() - middleAt, target - middleAt) * middle->rotation());
        }
    }
    const float rotationWeight = Weight(effector.rotationWeight, solverWeight);
    // Done last, since the turns above have changed the end bone's world rotation as well.
    if (rotationWeight > 0.0f) end->SetRotation(Quaternion::Slerp(end->rotation(), EffectorRotation(effector), rotationWeight));
}

}  // namespace engine
