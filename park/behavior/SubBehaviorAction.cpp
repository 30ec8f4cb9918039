/*
 * Splits one behaviour into a sub-behaviour per actor and waits for them all. OnStart fixes the
 * expected count and launches a routine, which builds an information object for one actor at a
 * time and hands it over with a callback. Each callback raises a counter through OnFinish, and
 * OnUpdate compares the two counters to decide whether the task is done.
 */
#include "park/behavior/SubBehaviorAction.h"

#include "park/behavior/BTManager.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TaskFields.h"

namespace BehaviorLogic {

void SubBehaviorAction::ReadFields(const engine::TaskFields& fields) {
    fields.Read("TreeAsset", TreeAsset);
    fields.Read("InterVal", InterVal);
}

void SubBehaviorAction::OnStart() {
    const auto behavior = Behavior();
    // Without a behaviour or its information the count is 0, so the first OnUpdate already answers
    // Success.
    subCount_ = behavior && behavior->Info ? static_cast<int>(behavior->Info->Actors.size()) : 0;
    finishedCount_ = 0;
    StartTaskRoutine(StartSubBehaviors());
}

engine::Routine SubBehaviorAction::StartSubBehaviors() {
    for (std::size_t i = 0;; ++i) {
        const auto behavior = Behavior();
        // Looked up afresh on each turn, because the behaviour may be gone or its actor list
        // shorter after a wait. The index test is also the loop's normal end.
        if (!behavior || !behavior->Info || i >= behavior->Info->Actors.size()) co_return;
        const auto& parent = *behavior->Info;
        auto info = std::make_shared<BehaviorInfo>();
        info->Category = parent.Category;
        info->Serial = parent.Serial;
        info->Subtype = parent.Subtype;
        info->PlaceIndex = parent.PlaceIndex;
        info->ActorSpeed = parent.ActorSpeed;
        info->TestMode = parent.TestMode;
        info->TestUpgradeData = parent.TestUpgradeData;
        info->IdlePoints = parent.IdlePoints;
        // With parent actors A, B and C, turn i = 1 yields a list holding B alone. The list
        // belongs to the new object, so changing it leaves the parent's list as it was.
        info->Actors = {parent.Actors[i]};
        // A sub-behaviour that ends after this task object's run is gone counts nowhere.
        std::weak_ptr<engine::Task> self = weak_from_this();
        CreateSubBehavior(TreeAsset, std::move(info), static_cast<int>(i), [self](bool forceFinish) {
            if (const auto task = self.lock()) std::static_pointer_cast<SubBehaviorAction>(task)->OnFinish(forceFinish);
        });
        // The wait also follows the last actor; the test at the top of the loop then ends the
        // routine.
        co_await engine::WaitForSeconds{InterVal.Value()};
    }
}

void SubBehaviorAction::CreateSubBehavior(std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info,
                                          int subIndex, std::function<void(bool)> onfinish) {
    if (auto manager = BTManager::Instance())
        manager->PopSubBehavior(Behavior(), engine::Handle<engine::Transform>::From(&transform()), std::move(tree),
                                std::move(info), subIndex, std::move(onfinish));
}

void SubBehaviorAction::OnFinish(bool) { ++finishedCount_; }

engine::TaskStatus SubBehaviorAction::OnUpdate() {
    return finishedCount_ < subCount_ ? engine::TaskStatus::Running : engine::TaskStatus::Success;
}

}  // namespace BehaviorLogic
