#pragma once
// On a bike model: switches the wheels' animation between rolling and idle while a tourist
// pushes the bike. The animators below the component (inactive ones included) are taken when
// it starts; before that the two plays do nothing. Main thread only.

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace Ridgefell {

class BikeMove : public engine::Component {
public:
    std::string MoveAnimationName = "Tires_Rotate";
    std::string IdleAnimationName = "Tires_Idle";

    // Every animator of the list that is active and enabled plays the state on its first layer.
    void PlayMove() { PlayAll(MoveAnimationName); }
    void PlayIdle() { PlayAll(IdleAnimationName); }

protected:
    void Start() override;

private:
    void PlayAll(const std::string& state);

    std::vector<engine::Handle<engine::Animator>> animators_;
};

}  // namespace Ridgefell
