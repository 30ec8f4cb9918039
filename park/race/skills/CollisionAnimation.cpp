/*
 * Runs the animation as one routine on the caller's component: Restart cancels the routine still
 * waiting before it starts the next, and rootAnimator carries the animator from Play to
 * DestroyAnimator.
 */
#include "park/race/skills/CollisionAnimation.h"

#include "foundations/extensions/AnimatorExtension.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/SceneObject.h"

namespace Ridgefell {

namespace {
constexpr const char* kCollision = "Collision";
}

void CollisionAnimation::Restart(engine::Component& owner, engine::Handle<engine::Transform> rider) {
    Stop(owner);
    routine = owner.StartRoutine(Play(std::move(rider)));
}

void CollisionAnimation::Stop(engine::Component& owner) {
    if (routine) owner.StopRoutine(routine);
    routine = {};
}

void CollisionAnimation::DestroyAnimator() { engine::Destroy(rootAnimator); }

engine::Routine CollisionAnimation::Play(engine::Handle<engine::Transform> rider) {
    engine::Transform* root = rider ? rider->Find("Root") : nullptr;
    if (!root) co_return;
    rootAnimator = root->sceneObject().GetComponent<engine::Animator>();
    if (!rootAnimator) {
        rootAnimator = root->sceneObject().AddComponent<engine::Animator>();
        // The override wraps whatever `controller` holds now and then replaces it, so the next
        // added animator wraps this override in turn.
        auto overrides = std::make_shared<engine::AnimatorOverrideController>(controller);
        rootAnimator->SetRuntimeAnimatorController(overrides);
        controller = std::move(overrides);
    }
    rootAnimator->Play(kCollision, 0, 0.0f);
    // A Stop during this wait skips the destruction below; the next Play on the same rider then
    // finds that animator and replays it.
    co_await engine::WaitForSeconds{AnimatorExtension::AnimationTime(*rootAnimator, kCollision)};
    DestroyAnimator();
}

}  // namespace Ridgefell
