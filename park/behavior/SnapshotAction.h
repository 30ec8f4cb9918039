#pragma once
// Records the chosen snapshot kinds of an actor into the behaviour's agent at its start, in a
// fixed order (destroy, active, position, animator, mover, staff walk-back, spline follower,
// parent, rotation, scale), and succeeds at once. A chosen kind whose component the actor lacks
// is logged and skipped. Main thread only.

#include "park/behavior/BTActionBase.h"
#include "platform/behavior/SharedVariable.h"

namespace BehaviorLogic {

class SnapshotAction : public BTActionBase {
public:
    engine::Shared<engine::Handle<engine::SceneObject>> Actor;
    bool Destroy = false;
    bool Position = false;
    bool Animator = false;
    bool NavAgent = false;
    bool Server = false;
    bool SplineFollow = false;
    bool Parent = false;
    bool isActive = false;
    bool Rotation = false;
    bool Scale = false;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
};

}  // namespace BehaviorLogic
