/*
 * Builds controllers from JSON. FromDocument picks three lists out of an asset and hands them to
 * FromJson, which reads states, then clips, then transitions into one new controller, so a failure
 * in one list leaves the later ones empty. The override constructor copies an existing controller
 * instead.
 */
#include "platform/animation/AnimatorController.h"

#include <stdexcept>

#include "platform/engine/Log.h"

namespace engine {

namespace {
// The records of a list member; a missing member has none.
const nlohmann::json& Records(const nlohmann::json& member, const char* name) {
    // Static because a reference to it is returned and must outlive the call.
    static const nlohmann::json none = nlohmann::json::array();
    if (member.is_null()) return none;
    if (!member.is_array()) throw std::invalid_argument(std::string(name) + " is not a list");
    return member;
}
}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& states,
                                                                 const nlohmann::json& clips,
                                                                 const nlohmann::json& transitions,
                                                                 const std::string& owner) {
    auto controller = std::make_shared<AnimatorController>();
    try {
        for (const auto& state : Records(states, "states")) controller->states.push_back(state.get<std::string>());
        for (const auto& clip : Records(clips, "clips")) {
                std::vector<Animator::AnimationEvent> events;
                for (const auto& event : clip.value("events", nlohmann::json::array()))
                    events.push_back({event.at("time").get<float>(), event.at("function").get<std::string>()});
                // Events are collected before the clip is added, so an unreadable event drops its
                // whole clip: if the second clip's event lacks "time", only the first clip
                // remains.
                controller->clips.push_back(
                    {clip.at("state").get<std::string>(), clip.value("length", 1.0f), std::move(events)});
            }
        for (const auto& transition : Records(transitions, "transitions"))
                controller->transitions.push_back(
                    {transition.at("from").get<std::string>(), transition.at("to").get<std::string>(),
                     transition.at("parameter").get<std::string>(), transition.at("mode").get<std::string>(),
                     transition.value("threshold", 0.0f)});
    } catch (const std::exception& error) {
        Log::Warning(owner + ": animator controller could not be read: " + error.what());
    }
    // After an exception this still returns what was read before it, not null.
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::FromDocument(const framework::AssetDocument& document) {
    if (document.type != "AnimatorController") return nullptr;
    // A missing member becomes null, which Records treats as an empty list.
    const auto member = [&](const char* name) { return document.fields.value(name, nlohmann::json()); };
    return FromJson(member("states"), member("clips"), member("transitions"), document.path);
}

// The base is initialised before original_, so the contents are copied before std::move empties
// the parameter.
AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
    : AnimatorController(controller ? *controller : AnimatorController()), original_(std::move(controller)) {}

}  // namespace engine
