#pragma once
// The receiver of timeline signals on a scene object: an ordered list of reactions, each
// answering one signal by calling methods by name (Component::RegisterMethod), each on the
// first component of its own object that registered it, or, once replaced at its index, by its
// own response (a component elsewhere, such as a rider on the track). Main thread; lives with
// its object.
//
// Editor fields: "reactions": [{"signal": "GainMoney", "methods": ["GainMoney"]}, ...].

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

struct SignalReaction {
    std::string signal;
    std::vector<std::string> methods;
    std::function<void()> response = nullptr;  // when set, answers the signal instead of the methods
};

class SignalReceiver : public Component, public framework::EditorFields {
public:
    void ReadEditorFields(const framework::SceneFields& fields) override;

    void AddReaction(SignalReaction reaction);
    int Count() const { return static_cast<int>(reactions_.size()); }
    // Only for 0 <= index < Count().
    const SignalReaction& GetReactionAtIndex(int index) const { return reactions_.at(index); }
    // The reaction at `index` keeps its signal and answers it with `response` from now on; an
    // index outside the reactions is logged as a warning and changes nothing.
    void ChangeReactionAtIndex(int index, std::function<void()> response);

    // Runs every reaction to `signal`; a method that no component of the object registered is
    // logged as a warning and skipped. A signal without reaction does nothing.
    void OnNotify(const std::string& signal);

private:
    std::vector<SignalReaction> reactions_;
};

}  // namespace engine
