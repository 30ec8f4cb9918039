#pragma once
// The collision animation that a slowing or striking skill plays on a rider's body: the animator
// of the rider's "Root" child (added, with a new override controller made from the skill's
// controller, when it has none) plays "Collision" from its start, and once the clip's length has
// passed that animator is destroyed. One animation at a time: Restart stops the previous routine
// (an animator it added stays). Main thread; held by the skill component that runs the routine.

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorController.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Transform.h"

namespace Ridgefell {

class CollisionAnimation {
public:
    // The controller that an added animator's override controller is made from; each added
    // animator's override controller then takes its place.
    std::shared_ptr<const engine::AnimatorController> controller;
    // The animator on the rider's "Root" while the animation plays.
    engine::Handle<engine::Animator> rootAnimator;

    // Stops the running animation and starts one on `rider`, run by `owner`.
    void Restart(engine::Component& owner, engine::Handle<engine::Transform> rider);
    void Stop(engine::Component& owner);
    // Destroys the root animator when there is one.
    void DestroyAnimator();

private:
    engine::Routine Play(engine::Handle<engine::Transform> rider);

    engine::RoutineId routine;
};

}  // namespace Ridgefell
