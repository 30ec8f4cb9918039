/*
 * Tasks of a behaviour tree that read their fields from the tree data and do their main work in
 * OnStart. The ride task and the integer lookup also answer through OnUpdate: one polls a flag
 * that a callback sets, the other searches a map built at the start. Shared values carry results
 * onward, as with the actor fetched by a Get or the number found by the lookup.
 */
#include "park/tasks/FlowActions.h"

#include "park/placeholder/PlaceholderManager.h"
#include "park/ride/RideManager.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Random.h"
#include "platform/timeline/TimelinePlayer.h"
#include "startup/bridge/TSBridge.h"

namespace BehaviorLogic {

void FinishAction::OnStart() {
    if (const auto behavior = Behavior()) behavior->Finish(true, false);
}

void PlaceholderAction::ReadFields(const engine::TaskFields& fields) {
    fields.ReadEnum("Type", Type, {"Place", "Remove", "Get"});
    fields.Read("Key", Key);
    fields.Read("Actor", Actor);
}

void PlaceholderAction::OnStart() {
    const auto info = Info();
    const auto manager = Ridgefell::PlaceholderManager::GetInstance();
    // With no area info or no manager nothing is done, and in the Get case Actor keeps the value
    // it had.
    if (!info || !manager) return;
    switch (Type) {
        case EPlaceType::Place:
            manager->Place(info->Category, info->Serial, info->Subtype, Key.Value(), Actor.Value());
            break;
        case EPlaceType::Remove:
            manager->Remove(info->Category, info->Serial, info->Subtype, Key.Value(), Actor.Value());
            break;
        case EPlaceType::Get:
            // Get writes Actor, while Place and Remove only read it.
            Actor.SetValue(manager->Get(info->Category, info->Serial, info->Subtype, Key.Value()));
            break;
    }
}

}  // namespace BehaviorLogic

void RideAction::OnStart() {
    *finished_ = false;
    const auto info = Info();
    if (!info) return;
    const auto ride = Ridgefell::TSBridge::GetRideManager(info->Category, info->Serial);
    const float speed = Ridgefell::TSBridge::GetTimelineSpeed(info->Category, info->Serial);
    if (!ride) return;
    // The lambda captures the shared flag and not the task, so a late call writes to memory that
    // still exists. The int it receives is ignored.
    auto finish = [finished = finished_](int) { *finished = true; };
    if (info->Category == "Wingsuiting") ride->StartWingsuiting(GetActor(), speed, finish);
    else ride->StartRide(GetActor(), speed, nullptr, nullptr, nullptr, nullptr, finish);
}

engine::TaskStatus RideAction::OnUpdate() {
    return *finished_ ? engine::TaskStatus::Success : engine::TaskStatus::Running;
}

void TimeLineAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Owner", Owner);
    fields.Read("TimelineAssets", TimelineAssets);
}

void TimeLineAction::OnStart() {
    // The default is stored in Owner itself, so later starts find it filled and keep using that
    // object.
    if (!Owner.Value()) Owner.SetValue(engine::Handle<engine::SceneObject>::From(&sceneObject()));
    const auto owner = Owner.Value();
    auto director = owner->GetComponent<engine::TimelinePlayer>();
    if (!director) director = owner->AddComponent<engine::TimelinePlayer>();
    if (TimelineAssets.empty()) return;
    // The index relies on the integer Range leaving out its upper bound: three assets give 0, 1 or
    // 2. The empty list has to be turned away first, since it has no valid index.
    const auto& chosen =
        TimelineAssets[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(TimelineAssets.size())))];
    const auto asset = engine::TimelineAsset::FromDocument(*chosen);
    if (!asset) return;
    director->SetPlayableAsset(asset);
    // Counting starts at 1: with three outputs, 1 and 2 are bound to the owner and output 0 gets
    // no binding here.
    for (int output = 1; output < static_cast<int>(asset->outputs().size()); ++output)
        director->SetGenericBinding(output, owner);
    director->Play();
}

void IntDictionary::ReadFields(const engine::TaskFields& fields) {
    fields.Read("keys", keys);
    fields.Read("values", values);
    fields.Read("input", input);
    fields.Read("ouput", ouput);
}

void IntDictionary::OnStart() {
    // Values 10, 20, 30 without keys get the keys 0, 1, 2.
    if (keys.empty())
        for (int i = 0; i < static_cast<int>(values.size()); ++i) keys.emplace_back(i);
    // The shorter list sets the number of pairs. emplace leaves an existing key alone, so keys 5,
    // 5 with values 1, 2 give 5 -> 1.
    for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i) map_.emplace(keys[i].Value(), values[i].Value());
}

engine::TaskStatus IntDictionary::OnUpdate() {
    const auto found = map_.find(input.Value());
    // An unknown key leaves ouput as it was.
    if (found == map_.end()) return engine::TaskStatus::Failure;
    ouput.SetValue(found->second);
    return engine::TaskStatus::Success;
}
