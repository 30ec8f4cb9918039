#pragma once
// A scene object's animator, as small as its users need: named states on layer 0, of which one
// is current; playing a state makes it current at once. Main thread; lives with its scene object.
//
// Editor fields: "states", the state names; the first is current when the animator is created.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

class Animator : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    // Makes the state current. An unknown state, or a layer other than 0, is logged as a
    // warning and changes nothing.
    void Play(const std::string& stateName, int layer = 0);
    // The current state of layer 0; empty when the animator has no states.
    const std::string& currentStateName() const { return current_; }
    bool HasState(const std::string& stateName) const;
    void SetStates(std::vector<std::string> states);

private:
    std::vector<std::string> states_;
    std::string current_;
};

void RegisterAnimationSceneTypes();

}  // namespace engine
