/*
 * Holds a tourist's hands on two grip points through two hooks that share the isOpenIk flag and
 * the LeftHand and RightHand handles. The animator's IK pass calls OnAnimatorIK, which aims the
 * hand goals at the points; LateUpdate adds an offset to the hand bones themselves. Both return
 * early unless GripsSet holds, so SetOpenIk(true) alone changes nothing until both handles are
 * filled, as AddIkPoint does.
 */
#include "park/ride/TouristAniamtor.h"

#include "park/ride/TouristIkPoint.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace Ridgefell {

using engine::AvatarIKGoal;
using engine::HumanBodyBones;

void TouristAniamtor::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("isTest", isTest);
    fields.Read("deviationNum", deviationNum);
}

void TouristAniamtor::Awake() {
    anim = sceneObject().GetComponent<engine::Animator>();
    // The listener captures this, so OnDestroy has to remove it under the same id; otherwise the
    // animator could call into a destroyed component.
    if (anim) anim->ikPass().AddListener(ikListener, [this](int layer) { OnAnimatorIK(layer); });
    if (isTest) AddIkPoint();
}

void TouristAniamtor::OnDestroy() {
    if (anim) anim->ikPass().RemoveListener(ikListener);
}

void TouristAniamtor::AddIkPoint() {
    const auto points = sceneObject().GetComponentsInChildren<TouristIkPoint>();
    // With one point found, nothing below runs, so old handles and the old flag stay; with three,
    // the third is ignored.
    if (points.size() < 2) {
        engine::Log::Error("AddIkPoint 错误  " + sceneObject().name());
        return;
    }
    LeftHand = engine::Handle<engine::Transform>::From(&points[0]->transform());
    RightHand = engine::Handle<engine::Transform>::From(&points[1]->transform());
    SetOpenIk(true);
}

void TouristAniamtor::SetOpenIk(bool isOpen) {
    // Runs only on the step from open to closed, so isOpenIk must still hold the old value here.
    // Closing twice resamples once.
    if (isOpenIk && !isOpen && anim) {
        anim->ResampleBone(HumanBodyBones::LeftHand);
        anim->ResampleBone(HumanBodyBones::RightHand);
    }
    isOpenIk = isOpen;
}

void TouristAniamtor::OnAnimatorIK(int) {
    if (!GripsSet() || !anim) return;
    for (const auto& [goal, point] : {std::pair{AvatarIKGoal::LeftHand, LeftHand.get()},
                                      std::pair{AvatarIKGoal::RightHand, RightHand.get()}}) {
        anim->SetIKPositionWeight(goal, 1.0f);
        anim->SetIKRotationWeight(goal, 1.0f);
        anim->SetIKPosition(goal, point->position());
        anim->SetIKRotation(goal, point->rotation());
    }
}

bool TouristAniamtor::InPushBikeState() const {
    const auto& state = anim->currentStateName();
    return state == "PushBikeWalk" || state == "PushBikeIdle";
}

void TouristAniamtor::LateUpdate() {
    // The order matters: InPushBikeState dereferences anim without a test of its own. A disabled
    // animator would not write a fresh pose, and the offset below would then add up frame after
    // frame.
    if (!GripsSet() || !anim || !anim->isActiveAndEnabled() || !InPushBikeState()) return;
    for (const auto bone : {HumanBodyBones::LeftHand, HumanBodyBones::RightHand})
        if (engine::Transform* hand = anim->GetBoneTransform(bone))
            hand->SetLocalPosition(hand->localPosition() + engine::Vector3(0.0f, deviationNum, 0.0f));
}

}  // namespace Ridgefell
