/*
 * Looks up a body's joint and collider once, at construction, so that WakeUp can later re-seat the
 * joint, limit the throw and hand the body to the physics simulation.
 */
#include "park/ride/Rigidbone.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

namespace {
// Fastest speed a bone is thrown at.
constexpr float kMaxFallSpeed = 20.0f;
constexpr std::array<std::string_view, 4> kLeftLimbBones = {"mixamorig:LeftUpLeg", "mixamorig:LeftLeg",
                                                           "mixamorig:LeftArm", "mixamorig:LeftForeArm"};
}  // namespace

Rigidbone::Rigidbone(engine::Handle<engine::Rigidbody> body, bool isMotor) : r(std::move(body)) {
    engine::Rigidbody* rigid = r.get();
    // With a dead body handle the other handles stay empty, and WakeUp returns early too.
    if (!rigid) return;
    t = engine::Handle<engine::Transform>::From(&rigid->transform());
    joint = rigid->sceneObject().GetComponent<engine::Joint>();
    collider = rigid->sceneObject().GetComponent<engine::Collider>();
    if (joint) {
        c = joint->connectedBody();
        // Without a connected body there is no space to express the anchor in, so WakeUp skips
        // that step.
        updateAnchor = static_cast<bool>(c);
    }
    isMotorcycle = isMotor;
    isLeft = isMotor && std::find(kLeftLimbBones.begin(), kLeftLimbBones.end(), rigid->name()) != kLeftLimbBones.end();
}

void Rigidbone::WakeUp(const engine::Vector3& velocity) {
    engine::Rigidbody* rigid = r.get();
    if (!rigid) return;
    // Done before the release, since a stale anchor would make the joint pull the bone towards its
    // old pose.
    if (updateAnchor && joint && c && t) {
        // The joint holds the bone where it is: its anchor, seen from the connected body.
        joint->SetAutoConfigureConnectedAnchor(false);
        joint->SetConnectedAnchor(c->transform().InverseTransformPoint(t->TransformPoint(joint->anchor())));
    }
    rigid->SetIsKinematic(false);
    engine::Vector3 thrown = velocity;
    // Compares squares to spare a root: (30, 0, 40) gives 2500 against 400 and becomes (12, 0,
    // 16).
    if (thrown.sqrMagnitude() > kMaxFallSpeed * kMaxFallSpeed) {
        engine::Log::Info(fmt::format("<color=#FFE900>摔倒速度太快，请修改FallPointConfig   ({:.2f}, {:.2f}, {:.2f}) </color>",
                                      velocity.x, velocity.y, velocity.z));
        thrown = velocity.normalized() * kMaxFallSpeed;
    }
    // Flips all three components, vertical included; the speed stays within the limit.
    if (isMotorcycle && isLeft) thrown = -thrown;
    rigid->SetVelocity(thrown);
    rigid->WakeUp();
}

}  // namespace Ridgefell
