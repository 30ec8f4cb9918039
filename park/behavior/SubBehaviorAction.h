#pragma once
// Fans the task's behaviour out into one sub-behaviour per actor, started `InterVal` seconds of
// scaled time apart, each running `TreeAsset` with the parent's information and its one actor;
// the task runs until as many sub-behaviours finished (forced or not) as there were actors at
// its start. Main thread only.

#include <memory>

#include "park/behavior/BTActionBase.h"
#include "platform/behavior/SharedVariable.h"
#include "platform/behavior/TreeAsset.h"

namespace BehaviorLogic {

class SubBehaviorAction : public BTActionBase {
public:
    std::shared_ptr<engine::TreeAsset> TreeAsset;
    engine::Shared<float> InterVal;

    void OnFinish(bool forceFinish);
    void CreateSubBehavior(std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info, int subIndex,
                           std::function<void(bool)> onfinish);

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    engine::Routine StartSubBehaviors();

    int subCount_ = 0;
    int finishedCount_ = 0;
};

}  // namespace BehaviorLogic
