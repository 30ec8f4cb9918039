#pragma once
// The walk task: moves an actor to a destination (plus a random offset along x and z) on the
// navigation mesh through its NavMove, or in a straight line that the task steps itself, facing
// the way or not. Plays a start and an end state on the actor's animator, and rolls a pushed
// bike's wheels while the actor pushes it. Ends with Success on arrival; a missing actor at the
// start, or one destroyed on the way, ends the whole behaviour by force. Main thread only.

#include <limits>
#include <string>

#include "park/behavior/BTActionBase.h"
#include "park/movement/BikeMove.h"
#include "park/navigation/NavMove.h"
#include "platform/behavior/SharedVariable.h"

namespace BehaviorLogic {

enum class EPathFindingType {
    Direct = 0,
    Navmesh = 1,
    DirectNoTowards = 2,
};

class MoveAction : public BTActionBase {
public:
    engine::Shared<engine::Handle<engine::SceneObject>> ActorSelf;
    engine::Shared<engine::Vector3> Destination;
    BehaviorLogic::EPathFindingType EPathFindingType = EPathFindingType::Direct;
    engine::Shared<float> MoveTime{-1.0f};
    engine::Shared<std::string> MoveStartAnimName{"Walk"};
    engine::Shared<std::string> MoveEndAnimName{"Idle"};
    float OffsetR = 0.0f;

    static constexpr const char* PushBikeMove = "PushBikeWalk";
    static constexpr float threshold = 0.1f;

protected:
    void ReadFields(const engine::TaskFields& fields) override;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;

private:
    void OnMoveStart();
    void OnMoveEnd();
    void DirectMoveHandler();
    void DirectNoTowardsMoveHandler();
    // One straight step; turning the actor halfway towards its way when asked.
    void StepStraight(bool turn);
    bool CheckDistance() const;
    // The answer after a straight step or a navigation frame.
    engine::TaskStatus Arrival(bool arrived);
    void StartBikeMove(const std::string& moveName);
    void StopBikeMove();
    void PlayState(const std::string& state) const;
    float DistanceToTarget() const;

    engine::Handle<engine::SceneObject> actor_;
    engine::Handle<Ridgefell::NavMove> navMove_;
    bool navArrived_ = false;
    bool started_ = false;
    engine::Vector3 target_;
    float moveSpeed_ = 0.0f;
    engine::Handle<Ridgefell::BikeMove> bikeMove_;
    float lastDistance_ = std::numeric_limits<float>::max();
};

}  // namespace BehaviorLogic
