/*
 * Turns the task's flags into snapshot objects and hands them to the running behaviour, which
 * keeps them for a later revert. ReadFields fills the flags from the tree asset; OnStart goes
 * through them in a fixed sequence and looks up the component a kind needs before building its
 * snapshot.
 */
#include "park/behavior/SnapshotAction.h"

#include <initializer_list>
#include <utility>

#include "park/behavior/Snapshots.h"
#include "platform/behavior/TaskFields.h"
#include "platform/engine/Log.h"

namespace BehaviorLogic {

void SnapshotAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("Actor", Actor);
    // Each row ties a field name to the address of its flag, so one loop reads them all. A new
    // flag needs a row here and a branch in OnStart.
    const std::initializer_list<std::pair<const char*, bool*>> flags = {
        {"Destroy", &Destroy},   {"Position", &Position},         {"Animator", &Animator}, {"NavAgent", &NavAgent},
        {"Server", &Server},     {"SplineFollow", &SplineFollow}, {"Parent", &Parent},     {"isActive", &isActive},
        {"Rotation", &Rotation}, {"Scale", &Scale}};
    for (const auto& [name, flag] : flags) fields.Read(name, *flag);
}

void SnapshotAction::OnStart() {
    const auto actor = Actor.Value();
    const auto behavior = Behavior();
    // Without a live actor or a behaviour there is nowhere to record, and the task does nothing
    // and logs nothing.
    if (!actor || !behavior) return;
    const auto take = [&](std::shared_ptr<SnapshotBase> snapshot) { behavior->Record(actor, std::move(snapshot)); };
    const auto navMove = actor->GetComponent<Ridgefell::NavMove>();
    if (Destroy) take(std::make_shared<DestroySnapshot>(actor));
    if (isActive) take(std::make_shared<ActiveSnapshot>(actor, actor->activeSelf()));
    if (Position) take(std::make_shared<PositionSnapshot>(actor));
    if (Animator) {
        if (auto animator = actor->GetComponent<engine::Animator>()) take(std::make_shared<AnimatorSnapshot>(animator));
        else engine::Log::Error(actor->name() + "没有Animator组件");
    }
    // NavAgent and Server both depend on the mover, so one message covers both, even when both
    // flags are set.
    if ((NavAgent || Server) && !navMove) engine::Log::Error(actor->name() + "没有NavMove组件");
    if (NavAgent && navMove) take(std::make_shared<NavMoveSnapshot>(navMove));
    // The mover decides whether this snapshot is taken; whether the object has a Server is looked
    // up only on revert.
    if (Server && navMove) take(std::make_shared<ServerSnapshot>(engine::Handle<engine::SceneObject>::From(&navMove->sceneObject())));
    if (SplineFollow) {
        if (auto follower = actor->GetComponent<engine::PathFollower>()) take(std::make_shared<SplineFollowSnapshot>(follower));
        else engine::Log::Error(actor->name() + " has no spline follower");
    }
    if (Parent) take(std::make_shared<ParentSnapshot>(engine::Handle<engine::Transform>::From(&actor->transform())));
    if (Rotation) take(std::make_shared<RotationSnapshot>(actor));
    if (Scale) take(std::make_shared<ScaleSnapshot>(actor, actor->transform().localScale()));
}

}  // namespace BehaviorLogic
