#pragma once
// Gives a falling tourist a physical fall without making the animated character a ragdoll: a
// separate ragdoll copy (RagdollTarget, bodies and joints with the tourist's bone names) is
// simulated and the tourist follows it, its hands, feet and body pulled to the copy's bones
// through the tourist's FullBodyIK and its root tracking the copy's pelvis. The follow blends
// in over 0.5 s; once the copy rests (or after 5 s) the lying animation plays and the follow
// blends out. DisableRagdoll blends out with an end action and can destroy the copy and the
// controller.
//
// Main thread. Prepared on its first frame (RagdollTarget and IsMotorcycle must be set by
// then); the follow runs in late update, before the IK solve; the blends are routines of this
// component, so a new EnableRagdoll or DisableRagdoll stops the one that runs. Bones missing
// from the copy leave their targets empty and those effectors unused.

#include <functional>
#include <vector>

#include "park/ride/Rigidbone.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

namespace engine {
class Animator;
class FullBodyIK;
}  // namespace engine

namespace Ridgefell {

class RagdollController : public engine::Component {
public:
    engine::Handle<engine::SceneObject> RagdollTarget;
    bool IsMotorcycle = false;

    bool IsRagdoll() const { return isRagdoll; }
    // The tourist root's forward axis points upward.
    bool IsFaceUp() const;
    void EnableRagdoll(const engine::Vector3& velocity);
    void SwitchToAnimation(float time);
    // A time of 0 or less blends out in one frame.
    void DisableRagdoll(float time, std::function<void()> end, bool destroy);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Routine SmoothEnable();
    engine::Routine SmoothDisable(float time, std::function<void()> end, bool destroy);
    void FindTargets();
    void Follow();

    engine::Handle<engine::Transform> leftHandTarget, rightHandTarget, leftFootTarget, rightFootTarget, pelvisTarget,
        bodyTarget;
    engine::Handle<engine::FullBodyIK> ik;
    engine::Vector3 rootTargetPosition;
    engine::Quaternion rootTargetRotation;
    engine::Quaternion rootRelativeToPelvis;
    engine::Vector3 pelvisToRoot;
    float rootWeight = 0.0f;
    float weight = 0.0f;
    float bodyWeight = 0.0f;
    bool isRagdoll = false;
    float followedStep = 0.0f;  // time of the physics step the last follow saw
    std::vector<Rigidbone> rigidbones;
    engine::Handle<engine::Animator> animator;
};

}  // namespace Ridgefell
