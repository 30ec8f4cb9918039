/*
 * Draws random numbers to vary animator parameters and start times. State behaviours run through
 * the callback that AttachTo registers, while the two components act on the animator of their own
 * object, one at Start and one when RandomIdle is called.
 */
#include "park/props/AnimationHelpers.h"

#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

// The behaviour must already be owned by a shared_ptr, because shared_from_this throws
// std::bad_weak_ptr otherwise. The callback holds that pointer and its own copy of the name, since
// both are used long after this call returns.
void AnimatorStateBehaviour::AttachTo(engine::Animator& animator, const std::string& stateName) {
    animator.AddStateBehaviour(stateName, [self = shared_from_this(), stateName](engine::Animator& entered) {
        self->OnStateEnter(entered, stateName);
    });
}

void CycleOffsetStateBehavior::OnStateEnter(engine::Animator& animator, const std::string&) {
    animator.SetFloat("Offset", engine::Random::Range(0.0f, 1.0f));
}

void RandomAnimatorStateBehavior::OnStateEnter(engine::Animator& animator, const std::string& stateName) {
    if (stateName == "Empty") animator.SetInteger(IntegerName, engine::Random::Range(0, RandomCount));
}

void RandomTimeAnimator::Start() {
    if (auto animator = sceneObject().GetComponent<engine::Animator>())
        animator->Play(animator->GetCurrentAnimatorStateInfo(0).shortNameHash, 0, engine::Random::Range(0.0f, 1.0f));
}

void ActorAnimation::Awake() { _anim = sceneObject().GetComponent<engine::Animator>(); }

void ActorAnimation::RandomIdle(int) {
    if (!_anim) return;
    // Two draws make 0 the most frequent result: about half the calls give it directly, and one in
    // seven of the rest draw it from the range, so roughly 57% in all.
    _anim->SetInteger("IdleType", engine::Random::value() > 0.5f ? engine::Random::Range(0, 7) : 0);
}

}  // namespace Ridgefell
