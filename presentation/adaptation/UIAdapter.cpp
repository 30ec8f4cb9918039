/*
 * Enabling stores the screen size and starts AdaptWithDelay, which may put a reduced rectangle in
 * safeAreaRect and ends in Refresh. safeAreaRect is the area wanted, LastSafeArea the one the
 * anchors were computed from. The anchors are fractions of DefaultWidth and DefaultHeight, so
 * TakeScreenSize has to run before ApplySafeArea divides by them.
 */
#include "presentation/adaptation/UIAdapter.h"

#include <fmt/format.h>

#include "platform/engine/AndroidBridge.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"

namespace Ridgefell {
namespace {

using engine::AndroidBridge;

// A missing answer and an answer of another type than bool both count as false.
bool AnswersTrue(const std::optional<engine::JavaValue>& answer) {
    const bool* value = answer ? std::get_if<bool>(&*answer) : nullptr;
    return value && *value;
}

}  // namespace

engine::Vector4 UIAdapter::GetAnchor() const { return {anchorMin.x, anchorMin.y, anchorMax.x, anchorMax.y}; }

void UIAdapter::Awake() {
    Instance = engine::Handle<UIAdapter>::From(this);
    engine::DontDestroyOnLoad(sceneObject());
}

void UIAdapter::OnEnable() {
    TakeScreenSize();
    StartRoutine(AdaptWithDelay());
}

void UIAdapter::TakeScreenSize() {
    DefaultWidth = static_cast<float>(engine::Screen::width());
    DefaultHeight = static_cast<float>(engine::Screen::height());
    safeAreaRect = engine::Rect(0, 0, DefaultWidth, DefaultHeight);
}

// Measures the notch, then applies the area.
engine::Routine UIAdapter::AdaptWithDelay() {
    if (StartNotchUtility()) {
        bool ready = false;
        for (int frame = 0; !ready && frame < kNotchPollFrames; ++frame) {
            ready = AnswersTrue(AndroidBridge::CallStatic(AndroidBridge::kNotchClass, "isInitDone"));
            // The wait also follows the poll that succeeds, so TakeNotch runs in a later frame
            // than the "isInitDone" answer.
            co_await engine::NextFrame{};
        }
        if (ready) {
            TakeNotch();
            co_await engine::NextFrame{};
        } else {
            engine::Log::Warning("UIAdapter: the notch utility is not ready; the whole screen is used.");
        }
    }
    Refresh();
}

// Only the presence of an answer to "init" counts; its value is not looked at. The activity is
// tested first because it is dereferenced as the argument.
bool UIAdapter::StartNotchUtility() {
    const auto activity = AndroidBridge::GetStatic(AndroidBridge::kPlayerClass, "currentActivity");
    return activity && AndroidBridge::CallStatic(AndroidBridge::kNotchClass, "init", {*activity});
}

void UIAdapter::TakeNotch() {
    if (!AnswersTrue(AndroidBridge::CallStatic(AndroidBridge::kNotchClass, "hasNotch"))) return;
    const auto height = AndroidBridge::CallStatic(AndroidBridge::kNotchClass, "getNotchHeight");
    const int* notch = height ? std::get_if<int>(&*height) : nullptr;
    // The size is read again because polling may have taken many frames. This also resets
    // safeAreaRect to the whole screen, which stays in force when the height is not an int.
    TakeScreenSize();
    // The notch lies at the top edge.
    if (notch) safeAreaRect = engine::Rect(0, 0, DefaultWidth, DefaultHeight - static_cast<float>(*notch));
}

// LastSafeArea starts as an empty rectangle, so the first measurement of a real screen differs
// from it and is applied.
void UIAdapter::Refresh() {
    if (safeAreaRect != LastSafeArea) ApplySafeArea(safeAreaRect);
}

void UIAdapter::ApplySafeArea(const engine::Rect& r) {
    LastSafeArea = r;
    // On a 1080 x 2400 screen with a notch of 120 pixels the area is 1080 x 2280 from (0, 0),
    // giving a minimum of (0, 0) and a maximum of (1, 0.95).
    anchorMin = {r.x / DefaultWidth, r.y / DefaultHeight};
    anchorMax = {(r.x + r.width) / DefaultWidth, (r.y + r.height) / DefaultHeight};
    engine::Log::Info(fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}",
                                  sceneObject().name(), r.x, r.y, r.width, r.height, DefaultWidth, DefaultHeight));
}

}  // namespace Ridgefell
