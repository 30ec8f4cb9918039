#pragma once
// The node of one behaviour type: a child of the manager's object named after the type; the
// objects of that type's root behaviours are its children. Main thread only.

#include <functional>
#include <memory>

#include "park/behavior/BehaviorInfo.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/engine/Component.h"

namespace BehaviorLogic {

class Behavior;

class BehaviorNode : public engine::Component {
public:
    // Always a new behaviour under this node (no pool).
    engine::Handle<Behavior> StartBehavior(std::shared_ptr<engine::TreeAsset> tree, std::shared_ptr<BehaviorInfo> info,
                                           std::function<void(bool)> onfinish);
    // Finishes every behaviour under this node with revert; pooled ones log the repeat error.
    void StopBehavior();
};

}  // namespace BehaviorLogic
