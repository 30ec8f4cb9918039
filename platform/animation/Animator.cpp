#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/engine/Log.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/framework/scenefile/SceneTypeRegistry.h"

namespace engine {

void Animator::ReadEditorFields(const framework::SceneFields& fields) {
    std::vector<std::string> states;
    fields.Read("states", states);
    SetStates(std::move(states));
}

void Animator::SetStates(std::vector<std::string> states) {
    states_ = std::move(states);
    current_ = states_.empty() ? std::string() : states_.front();
}

bool Animator::HasState(const std::string& stateName) const {
    return std::find(states_.begin(), states_.end(), stateName) != states_.end();
}

void Animator::Play(const std::string& stateName, int layer) {
    if (layer != 0) {
        Log::Warning("Animator " + name() + ": layer " + std::to_string(layer) + " does not exist");
        return;
    }
    if (!HasState(stateName)) {
        Log::Warning("Animator " + name() + ": state " + stateName + " could not be found");
        return;
    }
    current_ = stateName;
}

void RegisterAnimationSceneTypes() { framework::SceneTypeRegistry::Register<Animator>(); }

}  // namespace engine
