#pragma once
// The unlock model of an area, which the scripts show, hide and animate: its centre, the two
// boxes, the arrow and their animators, all set in the scene. Parts that are not set are
// skipped. Main thread.

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

class UnlockModelController : public engine::Component {
public:
    engine::Handle<engine::SceneObject> Center;
    engine::Handle<engine::SceneObject> Jia01;
    engine::Handle<engine::SceneObject> Jia02;
    engine::Handle<engine::Animator> UnlockAnimator;
    engine::Handle<engine::Animator> ArrowAnimator;
    engine::Handle<engine::SceneObject> ArrowSJ;

    void Visible(bool value) { sceneObject().SetActive(value); }
    void BoxVisible(bool value);
    void ArrowSJVisible(bool value);
    void UnlockVisible(bool value);
    // UnlockAnimator plays "UnLock" (true) or "Idle"; ArrowAnimator's bool "unlock" = value;
    // each only while its object is active in the hierarchy.
    void PlayUnlockAnim(bool value);
};

}  // namespace Ridgefell
