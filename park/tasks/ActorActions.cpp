/*
 * Behaviour tree tasks that look up parts of an actor or switch them on and off. ReadFields takes
 * a task's settings from the tree, OnStart does the work, and results leave through shared
 * variables; bound to the same variable, the Actor of GetActorAction can feed GetActorNodeAction
 * or TouristIkAction. GetBikeAction divides its work: OnStart finds the actor, OnUpdate finds the
 * model and reports the status.
 */
#include "park/tasks/ActorActions.h"

#include <fmt/format.h>

#include "park/props/ActorNodeComponent.h"
#include "park/ride/TouristAniamtor.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Log.h"

namespace BehaviorLogic {

void GetActorAction::ReadFields(const engine::TaskFields& fields) {
    Param.ReadFrom(fields, "Param");
    fields.Read("Actor", Actor);
}

// The result is written without a test, so it replaces the earlier value of Actor whatever
// GetObject returns.
void GetActorAction::OnStart() { Actor.SetValue(GetObject(Param)); }

void GetActorNodeAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Actor", Actor);
    fields.Read("Key", Key);
    fields.Read("Root", Root);
}

void GetActorNodeAction::OnStart() {
    const auto actor = Actor.Value();
    // A missing actor also gives an empty handle here, so the one error below covers both a
    // missing actor and a missing component.
    const auto nodes = actor ? actor->GetComponent<Ridgefell::ActorNodeComponent>() : engine::Handle<Ridgefell::ActorNodeComponent>{};
    if (!nodes) {
        engine::Log::Error("人物模型上没有这个脚本：ActorNodeComponent");
        return;
    }
    for (const auto& root : nodes->Roots) {
        // The first match ends the search, so a later entry with the same key is never reached. If
        // no key matches, the loop runs out and Root keeps its value.
        if (root.Key != Key.Value()) continue;
        // A matching entry without a transform clears Root; it does not keep the old object.
        Root.SetValue(root.Root ? engine::Handle<engine::SceneObject>::From(&root.Root->sceneObject())
                                : engine::Handle<engine::SceneObject>{});
        return;
    }
}

void GetBikeAction::ReadFields(const engine::TaskFields& fields) {
    fields.ReadEnum("type", type, {"Bike", "WheelChair"});
    fields.Read("Bike", Bike);
}

void GetBikeAction::OnStart() {
    const auto actor = GetActor();
    // OnStart returns no status, so a missing actor is only stored as an empty handle and turns
    // into Failure in OnUpdate.
    player_ = actor ? engine::Handle<engine::Transform>::From(&actor->transform()) : engine::Handle<engine::Transform>{};
}

engine::TaskStatus GetBikeAction::OnUpdate() {
    // Gives null for an empty player_ as well as for an unknown path, so the cases below need a
    // single test for both.
    const auto childAt = [this](const char* path) { return player_ ? player_->Find(path) : nullptr; };
    engine::Transform* model = nullptr;
    switch (type) {
        case ChildType::Bike:
            model = childAt("Root/MountainBikeModel");
            // The child count is tested because GetChild(0) is taken after the switch; a model
            // node without a child counts as no bike.
            if (!model || model->childCount() == 0) {
                engine::Log::Error("没找到bike:" + (player_ ? player_->name() : std::string{}));
                return engine::TaskStatus::Failure;
            }
            break;
        case ChildType::WheelChair:
            model = childAt("Root/WheelChairModel");
            // Fails without a log entry, unlike the bike case.
            if (!model || model->childCount() == 0) return engine::TaskStatus::Failure;
            break;
        default:
            engine::Log::Error(fmt::format("未知type:{0}", static_cast<int>(type)));
            return engine::TaskStatus::Failure;
    }
    // Reached only with a model that has a child, so Bike keeps its earlier value on every
    // Failure.
    Bike.SetValue(engine::Handle<engine::SceneObject>::From(&model->GetChild(0)->sceneObject()));
    return engine::TaskStatus::Success;
}

void ClothesAction::ReadFields(const engine::TaskFields& fields) { fields.Read("Equip", Equip); }

void ClothesAction::OnStart() {
    if (const auto info = Info(); info && info->CustomAction) info->CustomAction(Equip);
}

void EquipmentInstall::OnStart() {
    if (const auto info = Info(); info && info->CustomAction) info->CustomAction(false);
}

void UnEquipAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("HelmentPath", HelmentPath);
    fields.Read("ArmorPath", ArmorPath);
    fields.Read("KneepadPath", KneepadPath);
}

void UnEquipAction::OnStart() {
    const auto actor = GetActor();
    if (!actor) return;
    auto& root = actor->transform();
    // The helmet path names a holder whose first child is hidden, while the armour and knee pad
    // paths name the parts themselves. A path that is not found is skipped and does not stop the
    // others.
    if (auto* helmet = root.Find(HelmentPath); helmet && helmet->childCount() > 0)
        helmet->GetChild(0)->sceneObject().SetActive(false);
    for (const auto* path : {&ArmorPath, &KneepadPath})
        if (auto* part = root.Find(*path)) part->sceneObject().SetActive(false);
}

void TouristIkAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Actor", Actor);
    fields.Read("isOpenIk", isOpenIk);
}

void TouristIkAction::OnStart() {
    const auto actor = Actor.Value();
    if (!actor) return;
    // Opening only sets the flag: the hands move once the component also has both grip points.
    // Closing open grips resamples the hand bones.
    if (auto animator = actor->GetComponent<Ridgefell::TouristAniamtor>()) animator->SetOpenIk(isOpenIk);
}

}  // namespace BehaviorLogic

void GetName::ReadFields(const engine::TaskFields& fields) {
    fields.Read("target", target);
    fields.Read("name", name);
}

void GetName::OnStart() {
    if (const auto object = target.Value()) name.SetValue(object->name());
}
