/*
 * Gathers the animators below the bike once at start, then passes a state name to those able to
 * play it.
 */
#include "park/movement/BikeMove.h"

#include "platform/engine/SceneObject.h"

namespace Ridgefell {

void BikeMove::Start() { animators_ = sceneObject().GetComponentsInChildren<engine::Animator>(true); }

void BikeMove::PlayAll(const std::string& state) {
    for (const auto& animator : animators_)
        if (animator && animator->isActiveAndEnabled()) animator->Play(state, 0);
}

}  // namespace Ridgefell
