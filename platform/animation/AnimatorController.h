#pragma once
// What an animator plays: its states (the first is where an animator starts), each state's clip
// with its length and animation events, and the transitions between states. A controller is a
// shared read-only value: animators that are given one copy its contents, so changing an
// animator later never changes the controller. Asset form ("$type": "AnimatorController") and
// the animator's editor fields share one shape: "states" (names), "clips" ([{"state", "length",
// "events": [{"time": normalised, "function": method name}]}]) and "transitions" ([{"from",
// "to", "parameter", "mode", "threshold"}]). No thread affinity.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/framework/scenefile/AssetFiles.h"

namespace engine {

class AnimatorController {
public:
    struct StateClip {
        std::string state;
        float length = 1.0f;  // seconds
        std::vector<Animator::AnimationEvent> events;
    };

    AnimatorController() = default;
    AnimatorController(const AnimatorController&) = default;
    AnimatorController& operator=(const AnimatorController&) = default;
    virtual ~AnimatorController() = default;

    // The controller of that shape; a record that cannot be read is left out with a warning
    // naming `owner`, and the records after it too.
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& states, const nlohmann::json& clips,
                                                        const nlohmann::json& transitions, const std::string& owner);
    // The controller of an asset of type "AnimatorController"; null for any other asset.
    static std::shared_ptr<const AnimatorController> FromDocument(const framework::AssetDocument& document);

    std::vector<std::string> states;
    std::vector<StateClip> clips;
    std::vector<Animator::Transition> transitions;
};

// A controller made from another one, for an animator that plays the original's states under
// its own name; it starts as a copy of the original and keeps a reference to it.
class AnimatorOverrideController : public AnimatorController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return original_; }

private:
    std::shared_ptr<const AnimatorController> original_;
};

}  // namespace engine
