#pragma once
// Small animation components that keep identical props and idle tourists from moving in step:
// state behaviours that set a random cycle offset or pick a random idle when their state is
// entered, a component that restarts its animator's state at a random time, and the actor
// component whose animation events pick a random idle. Main thread; the state behaviours live
// as long as the animator state they are attached to, the components with their objects.

#include <memory>
#include <string>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

// A behaviour of one animator state, entered with it.
class AnimatorStateBehaviour : public std::enable_shared_from_this<AnimatorStateBehaviour> {
public:
    virtual ~AnimatorStateBehaviour() = default;
    // Has `animator` call OnStateEnter whenever `stateName` is entered; the animator keeps the
    // behaviour.
    void AttachTo(engine::Animator& animator, const std::string& stateName);
    virtual void OnStateEnter(engine::Animator& animator, const std::string& stateName) = 0;
};

// The float parameter "Offset" = a random value in [0, 1].
class CycleOffsetStateBehavior : public AnimatorStateBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
};

// On entering the state "Empty": the integer parameter IntegerName = a random whole number in
// [0, RandomCount).
class RandomAnimatorStateBehavior : public AnimatorStateBehaviour {
public:
    std::string IntegerName;
    int RandomCount = 0;

    void OnStateEnter(engine::Animator& animator, const std::string& stateName) override;
};

// At start, the current state of layer 0 restarts at a random normalised time in [0, 1].
class RandomTimeAnimator : public engine::Component {
protected:
    void Start() override;
};

// Our animator addresses parameters by name, so no class-wide hash of "IdleType" is kept.
class ActorAnimation : public engine::Component {
public:
    // Called by animation events (`value` is not used): "IdleType" = a random whole number in
    // [0, 7) when a random value in [0, 1] exceeds 0.5, else 0.
    void RandomIdle(int value);

protected:
    void Awake() override;

private:
    engine::Handle<engine::Animator> _anim;
};

}  // namespace Ridgefell
