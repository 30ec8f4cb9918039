/*
 * Forwards requests of the park code to the handlers held in the static slots, each through
 * CallSlot, which checks that the slot is usable and otherwise gives the default of the return
 * type. The display requests pass false for `required` and stay silent without a handler, while
 * the data queries pass true and have the missing slot reported. Most answers go back unchanged;
 * the float query unpacks a text and the upgrade query converts an integer.
 */
#include "startup/bridge/TSBridge.h"

#include <vector>

#include "platform/engine/Culture.h"
#include "platform/engine/Log.h"
#include "platform/engine/NumberText.h"
#include "startup/bridge/SlotCall.h"

namespace Ridgefell {
namespace {

using bridge::CallSlot;

// The result has at least one part, because the rest after the last underscore is added even when
// empty: "1.5_true" gives "1.5" and "true", "7" gives just "7". The parts are views, so the text
// must outlive them.
std::vector<std::string_view> SplitAtUnderscores(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('_', start)) != std::string_view::npos; start = end + 1)
        parts.push_back(text.substr(start, end - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

TSBridge::SceneObjectRef TSBridge::Circle(BehaviorLogic::CircleType type, TransformRef follow, float time,
                                          bool isImmediately) {
    return CallSlot("CircleFunc", false, CircleFunc, CircleParam(type, follow, time, isImmediately));
}

void TSBridge::ProgressBar(TransformRef follow, engine::Vector3 offset, float time, std::string icon) {
    CallSlot("ProgressBarAction", false, ProgressBarAction, ProgressBarParam(follow, offset, time, std::move(icon)));
}

void TSBridge::Emotion(TransformRef follow, std::string type, float time) {
    CallSlot("EmotionAction", false, EmotionAction, follow, std::move(type), time);
}

int TSBridge::GetAreaIntData(std::string name, std::string category, int serial, std::string subtype) {
    return CallSlot("AreaIntFunc", true, AreaIntFunc, std::move(name), std::move(category), serial, std::move(subtype));
}

int TSBridge::GetAreaRankIntData(std::string name, std::string category, int serial) {
    return CallSlot("AreaRankIntFunc", true, AreaRankIntFunc, std::move(name), std::move(category), serial);
}

std::pair<float, bool> TSBridge::GetAreaFloatData(std::string name, std::string category, int serial,
                                                  std::string subtype) {
    // Held in a named local because the parts below point into it.
    const std::string answer =
        CallSlot("AreaFloatFunc", true, AreaFloatFunc, std::move(name), std::move(category), serial, std::move(subtype));
    const auto parts = SplitAtUnderscores(answer);
    float value = 0.0f;
    // parts[0] exists for any answer, so no size check is needed. The invariant culture keeps
    // "1.5" readable on devices whose language writes a decimal comma.
    if (!engine::NumberText::TryParseFloat(parts[0], value, engine::Culture::Invariant())) {
        engine::Log::Error("TSBridge.AreaFloatFunc answered '" + answer + "', whose value is not a number; 0 is used");
        value = 0.0f;
    }
    // The comparison is case-sensitive, so "2_True" gives 2 and false; parts after the second are
    // ignored.
    return {value, parts.size() >= 2 && parts[1] == "true"};
}

float TSBridge::GetGlobalTime(std::string name) {
    return CallSlot("GlobalFloatFunc", true, GlobalFloatFunc, std::move(name));
}

int TSBridge::GeWashCapacity(std::string category, int serial) {
    return CallSlot("WashCapacityIntFunc", true, WashCapacityIntFunc, std::move(category), serial);
}

float TSBridge::GetUpgradeIndex(std::string category, int serial, std::string subtype) {
    // The slot answers an int, which is widened here for callers that calculate in float.
    return static_cast<float>(
        CallSlot("UpgradeIndexFunc", true, UpgradeIndexFunc, std::move(category), serial, std::move(subtype)));
}

TSBridge::SceneObjectRef TSBridge::GetAreaSceneObjectData(std::string name, std::string category, int serial,
                                                          std::string subtype) {
    return CallSlot("AreaSceneObjectFunc", true, AreaSceneObjectFunc, std::move(name), std::move(category), serial,
                    std::move(subtype));
}

engine::Handle<RideManager> TSBridge::GetRideManager(std::string category, int serial) {
    return CallSlot("RideManagerFunc", true, RideManagerFunc, std::move(category), serial);
}

float TSBridge::GetTimelineSpeed(std::string category, int serial) {
    return CallSlot("TimelineSpeedFunc", true, TimelineSpeedFunc, std::move(category), serial);
}

}  // namespace Ridgefell
