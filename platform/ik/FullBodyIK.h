#pragma once
// Full-body inverse kinematics for a humanoid: pulls the hands, feet and body of an animated
// character towards five effectors. The bones are found by name below the component's object
// when it awakes (the "mixamorig:" skeleton: Hips, Spine, Left/Right Arm, ForeArm, Hand,
// UpLeg, Leg, Foot); a bone that is missing leaves its limb unsolved. Solved once per frame at
// FrameStage::FullBodyIK (after late update) while the component runs: first the body effector
// moves the pelvis by the weighted offset of the spine bone from the effector, then each limb
// is bent by analytic two-bone IK towards its effector and its end bone turned towards the
// effector's rotation. Every weight is scaled by `solverWeight` (0 to 1). An effector with a
// target transform reads the target's pose at each solve. Main thread; lives with its object.

#include <array>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {

struct IKEffector {
    Handle<Transform> target;  // optional; when set, overrides position and rotation
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    float positionWeight = 0.0f;
    float rotationWeight = 0.0f;
};

class FullBodyIK final : public Component {
public:
    enum class Limb { LeftHand, RightHand, LeftFoot, RightFoot };

    float solverWeight = 1.0f;
    IKEffector leftHandEffector;
    IKEffector rightHandEffector;
    IKEffector leftFootEffector;
    IKEffector rightFootEffector;
    IKEffector bodyEffector;

    // The pelvis bone ("mixamorig:Hips"), null when the skeleton has none.
    Transform* pelvis() const { return pelvis_.get(); }
    // The spine bone the body effector pulls ("mixamorig:Spine").
    Transform* spine() const { return spine_.get(); }
    IKEffector& effector(Limb limb);
    // Looks the bones up again (e.g. after the skeleton changed).
    void FindBones();
    // One solve now; the frame stage calls it.
    void Solve();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Chain {
        Handle<Transform> upper, middle, end;
    };
    void SolveBody();
    void SolveLimb(const Chain& chain, const IKEffector& effector);

    Handle<Transform> pelvis_;
    Handle<Transform> spine_;
    std::array<Chain, 4> limbs_;
};

}  // namespace engine
