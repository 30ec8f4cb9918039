#pragma once
// A tourist and its ragdoll copy with the mixamo bone paths the ragdoll controller follows:
// the copy's bones carry bodies, sphere colliders and joints to their parent bones; the
// tourist's bones are plain transforms with an animator holding the lying states.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace ride_test {

struct BoneSpec {
    const char* name;
    const char* parent;  // null for the pelvis
    engine::Vector3 local;
};

// Pelvis first; every parent before its children.
inline const std::vector<BoneSpec>& Skeleton() {
    static const std::vector<BoneSpec> bones = {
        {"mixamorig:Hips", nullptr, {0.0f, 1.0f, 0.0f}},
        {"mixamorig:LeftUpLeg", "mixamorig:Hips", {-0.1f, -0.05f, 0.0f}},
        {"mixamorig:LeftLeg", "mixamorig:LeftUpLeg", {0.0f, -0.45f, 0.0f}},
        {"mixamorig:LeftFoot", "mixamorig:LeftLeg", {0.0f, -0.45f, 0.0f}},
        {"mixamorig:RightUpLeg", "mixamorig:Hips", {0.1f, -0.05f, 0.0f}},
        {"mixamorig:RightLeg", "mixamorig:RightUpLeg", {0.0f, -0.45f, 0.0f}},
        {"mixamorig:RightFoot", "mixamorig:RightLeg", {0.0f, -0.45f, 0.0f}},
        {"mixamorig:Spine", "mixamorig:Hips", {0.0f, 0.15f, 0.0f}},
        {"mixamorig:Spine1", "mixamorig:Spine", {0.0f, 0.15f, 0.0f}},
        {"mixamorig:Spine2", "mixamorig:Spine1", {0.0f, 0.15f, 0.0f}},
        {"mixamorig:LeftShoulder", "mixamorig:Spine2", {-0.1f, 0.1f, 0.0f}},
        {"mixamorig:LeftArm", "mixamorig:LeftShoulder", {-0.1f, 0.0f, 0.0f}},
        {"mixamorig:LeftForeArm", "mixamorig:LeftArm", {-0.28f, 0.0f, 0.0f}},
        {"mixamorig:LeftHand", "mixamorig:LeftForeArm", {-0.25f, 0.0f, 0.0f}},
        {"mixamorig:RightShoulder", "mixamorig:Spine2", {0.1f, 0.1f, 0.0f}},
        {"mixamorig:RightArm", "mixamorig:RightShoulder", {0.1f, 0.0f, 0.0f}},
        {"mixamorig:RightForeArm", "mixamorig:RightArm", {0.28f, 0.0f, 0.0f}},
        {"mixamorig:RightHand", "mixamorig:RightForeArm", {0.25f, 0.0f, 0.0f}},
    };
    return bones;
}

inline engine::Transform& Child(engine::Transform& parent, const std::string& name,
                                const engine::Vector3& local = engine::Vector3::zero) {
    auto object = engine::SceneObject::Create(name);
    object->transform().SetParent(&parent, false);
    object->transform().SetLocalPosition(local);
    return object->transform();
}

// Builds the skeleton under `parent`; with bodies, each bone is a body joined to its parent.
inline void BuildSkeleton(engine::Transform& parent, bool withBodies) {
    std::vector<engine::Transform*> made;
    const auto find = [&](const char* name) -> engine::Transform* {
        for (auto* bone : made)
            if (bone->name() == name) return bone;
        return nullptr;
    };
    for (const BoneSpec& skeletonEntry : Skeleton()) {
        engine::Transform* up = skeletonEntry.parent ? find(skeletonEntry.parent) : &parent;
        engine::Transform& bone = Child(*up, skeletonEntry.name, skeletonEntry.local);
        made.push_back(&bone);
        if (!withBodies) continue;
        bone.sceneObject().AddComponent<engine::SphereCollider>()->SetRadius(0.06f);
        bone.sceneObject().AddComponent<engine::Rigidbody>();
        if (skeletonEntry.parent)
            bone.sceneObject().AddComponent<engine::Joint>()->SetConnectedBody(
                up->sceneObject().GetComponent<engine::Rigidbody>());
    }
}

struct Rider {
    engine::Handle<engine::SceneObject> tourist;
    engine::Handle<engine::SceneObject> copy;
    engine::Handle<engine::Animator> animator;
};

// A tourist at `at` and its copy in the same pose, the copy under `copyParent` when given.
inline Rider MakeRider(const engine::Vector3& at, engine::Transform* copyParent = nullptr) {
    Rider rider;
    rider.tourist = engine::SceneObject::Create("Tourist");
    rider.tourist->transform().SetPosition(at);
    BuildSkeleton(rider.tourist->transform(), false);
    rider.animator = rider.tourist->AddComponent<engine::Animator>();
    rider.animator->SetStates({"Ride", "Lie", "TumbleIdle", "NormalWalk", "NormalIdle", "PushBikeWalk",
                               "StandingUp", "StandingUp_2"});
    rider.copy = engine::SceneObject::Create("RagdollCopy");
    if (copyParent) rider.copy->transform().SetParent(copyParent);
    rider.copy->transform().SetPosition(at);
    engine::Transform& model = Child(Child(Child(rider.copy->transform(), "Root"), "Model"), "Tourist");
    BuildSkeleton(model, true);
    return rider;
}

}  // namespace ride_test
