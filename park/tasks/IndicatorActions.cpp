/*
 * Shows a circle or an emotion through the script bridge and then waits for its duration to pass.
 * OnStart makes the bridge call and loads timer_ from Duration; OnUpdate takes the frame time off
 * until the shared countdown reports Success. The circle is also recorded with the behaviour for
 * as long as it is timed.
 */
#include "park/tasks/IndicatorActions.h"

#include <array>

#include "park/behavior/Snapshots.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Time.h"
#include "startup/bridge/TSBridge.h"

namespace BehaviorLogic {

namespace {
// Indexed by EmotionType, so the order here must match the enum.
constexpr std::array<const char*, 3> kEmotionNames = {"Laugh", "Insipid", "Anger"};

// An empty object gives an empty transform handle, since transform() cannot be called through it.
engine::Handle<engine::Transform> TransformOf(const engine::Handle<engine::SceneObject>& object) {
    return object ? engine::Handle<engine::Transform>::From(&object->transform()) : engine::Handle<engine::Transform>{};
}

// Counts the timer down by the frame; Running while it is not below 0.
engine::TaskStatus CountDown(float& timer) {
    // With 1.0 on the timer and frames of 0.25, the fourth frame reaches exactly 0 and is still
    // Running; the fifth ends it.
    timer -= engine::Time::deltaTime();
    return timer < 0.0f ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}
}  // namespace

void CircleAction::ReadFields(const engine::TaskFields& fields) {
    fields.ReadEnum("Type", Type, {"Circle", "HealthBar", "Buy", "Global", "Eat", "Bear", "Bad", "GuideBad"});
    fields.Read("Follow", Follow);
    fields.Read("Duration", Duration);
    fields.Read("isImmediately", isImmediately);
}

void CircleAction::OnStart() {
    timer_ = Duration.Value();
    circle_ = Ridgefell::TSBridge::Circle(Type, TransformOf(Follow.Value()), Duration.Value(), isImmediately.Value());
    // Without a circle there is nothing to record, but the timer still runs its full time.
    if (!circle_) return;
    if (const auto behavior = Behavior()) behavior->Record(circle_, std::make_shared<ActiveSnapshot>(circle_, false));
}

engine::TaskStatus CircleAction::OnUpdate() {
    const auto status = CountDown(timer_);
    // Once the time is up the record is dropped, so a later revert no longer acts on this circle.
    if (status == engine::TaskStatus::Success && circle_)
        if (const auto behavior = Behavior()) behavior->RemoveSnapshot(circle_, ESnapType::Active);
    return status;
}

void EmotionAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Follow", Follow);
    fields.Read("Duration", Duration);
    fields.ReadEnum("Emotion", Emotion, {kEmotionNames[0], kEmotionNames[1], kEmotionNames[2]});
}

void EmotionAction::OnStart() {
    const auto index = static_cast<std::size_t>(Emotion);
    // The bounds check keeps a value outside the enum from reading past the name table.
    Ridgefell::TSBridge::Emotion(TransformOf(Follow.Value()), index < kEmotionNames.size() ? kEmotionNames[index] : "",
                                 Duration.Value());
    timer_ = Duration.Value();
}

engine::TaskStatus EmotionAction::OnUpdate() { return CountDown(timer_); }

}  // namespace BehaviorLogic
