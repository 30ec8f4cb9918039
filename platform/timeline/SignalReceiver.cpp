/*
 * Turns a timeline signal into calls on components, or into a stored callback. Reactions are
 * appended from the scene's fields or by code and keep their order, so an index stays valid as the
 * list grows. Notification walks that list while the called code may change it or destroy the
 * receiver.
 */
#include "platform/timeline/SignalReceiver.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/scenefile/SceneFields.h"

namespace engine {

void SignalReceiver::ReadEditorFields(const framework::SceneFields& fields) {
    nlohmann::json reactions;
    fields.Read("reactions", reactions);
    if (!reactions.is_array()) return;
    for (const auto& reaction : reactions) {
        // Skipped entries take no index: with an object, a number and an object, the second object
        // becomes reaction 1.
        if (!reaction.is_object()) continue;
        SignalReaction read{reaction.value("signal", std::string()), {}};
        for (const auto& method : reaction.value("methods", nlohmann::json::array()))
            if (method.is_string()) read.methods.push_back(method.get<std::string>());
        AddReaction(std::move(read));
    }
}

void SignalReceiver::AddReaction(SignalReaction reaction) { reactions_.push_back(std::move(reaction)); }

void SignalReceiver::ChangeReactionAtIndex(int index, std::function<void()> response) {
    if (index < 0 || index >= Count()) {
        Log::Warning("SignalReceiver " + name() + ": there is no reaction " + std::to_string(index));
        return;
    }
    auto& reaction = reactions_[static_cast<std::size_t>(index)];
    // With the methods gone, an empty response leaves a reaction that does nothing.
    reaction.methods.clear();
    reaction.response = std::move(response);
}

void SignalReceiver::OnNotify(const std::string& signal) {
    const Handle<SignalReceiver> self = Handle<SignalReceiver>::From(this);
    for (std::size_t index = 0; index < reactions_.size(); ++index) {
        if (reactions_[index].signal != signal) continue;
        // Runs a copy, because the response may replace itself or add a reaction, which can
        // reallocate the list.
        if (const auto response = reactions_[index].response) {
            response();
            // The handle turns empty once a call destroys this receiver; going on would read freed
            // members.
            if (!self) return;
            continue;
        }
        const std::vector<std::string> methods = reactions_[index].methods;
        for (const auto& method : methods) {
            bool called = false;
            for (const auto& component : sceneObject().GetComponents<Component>()) {
                if (const auto* call = component->FindMethod(method)) {
                    (*call)();
                    called = true;
                    break;
                }
            }
            if (!called) Log::Warning("SignalReceiver " + name() + ": no component answers " + method);
            if (!self) return;
        }
    }
}

}  // namespace engine
