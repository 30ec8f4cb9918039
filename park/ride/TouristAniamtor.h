#pragma once
// A tourist's hand grips on the bike that the tourist pushes: while the grips are open and both
// grip points are set, the animator's IK pass pins the left and right hand goals (weights 1) to
// the points' world positions and rotations, and after animation, in the push-bike states
// ("PushBikeWalk", "PushBikeIdle", read from the animator's current state each frame), both hand
// bones are raised by deviationNum on top of the freshly animated pose. Closing open grips puts
// the hand bones back on their animated pose.
//
// Sits on the tourist's root beside its Animator. Main thread; lives with the tourist. Finding
// fewer than two active grip points is logged as an error and leaves the grips as they were.

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace Ridgefell {

class TouristAniamtor : public engine::Component, public framework::EditorFields {
public:
    TouristAniamtor() = default;
    // Editor fields: "isTest", "deviationNum".
    void ReadEditorFields(const framework::SceneFields& fields) override;

    engine::Handle<engine::Transform> LeftHand;
    engine::Handle<engine::Transform> RightHand;
    // Find the grip points when created.
    bool isTest = false;
    // Height by which the hand bones are raised in the push-bike states.
    float deviationNum = 0.1f;

    // Takes the first two TouristIkPoint of the tourist's active descendants and opens the grips.
    void AddIkPoint();
    void SetOpenIk(bool isOpen);
    bool IsOpenIK() const { return isOpenIk; }
    // The animator's IK pass.
    void OnAnimatorIK(int layerIndex);

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    bool GripsSet() const { return isOpenIk && LeftHand && RightHand; }
    bool InPushBikeState() const;

    engine::Handle<engine::Animator> anim;
    bool isOpenIk = false;
    engine::ListenerId ikListener = engine::ListenerId::New();
};

}  // namespace Ridgefell
