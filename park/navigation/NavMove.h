#pragma once
// Moves one actor (a tourist, a staff member) with the navigation agent on its object: sends the
// agent to a destination and watches, frame by frame, for the actor starting to move, arriving
// and being stuck; or moves the actor straight without the mesh. Callers hand a start and an end
// callback; each runs at most once per move, and a move replaced by a new one never calls its
// end callback. Two speed multipliers layer over the agent's editor speed.
//
// Main thread only; the moves run as routines of this component, the callbacks inside them.
// Failures (refused path, inactive object, stuck actor) are logged or handled by placing the
// actor on its target, and the move ends as if arrived.
//
// A move's start circle is measured from where the actor stands when the move is asked for (the
// routine's first step runs at the call). A move that never leaves its start circle is ended by
// the same 3 s stuck rule as a moving one.

#include <functional>
#include <limits>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/navigation/NavMeshAgent.h"

namespace Ridgefell {

class NavMove : public engine::Component {
public:
    using MoveHandler = std::function<void()>;

    NavMove() = default;

    // Arrival distance; each navigation move sets it, straight moves use the last value.
    float threshold = 0.1f;
    // The navigation agent on the same object, found when the component is created.
    engine::Handle<engine::NavMeshAgent> m_Agent;
    // How far CreateAgent scatters new actors.
    static inline float spawnRadius = 0.5f;

    // Base speed × (1 + speed multiplier + temporary multiplier).
    float Speed() const;
    // The agent's speed as set in the editor, read when the component was created.
    float BaseSpeed() const { return baseSpeed_; }

    void SetDestination(const engine::Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler,
                        float threshold);
    void DirectMove(const engine::Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler);
    // During a navigation move: jump to `position`, then carry on to the same target.
    void Goto(const engine::Vector3& position);
    // Holds the move without ending it (callbacks stay stored); Resume lets the agent go on.
    void Pause();
    void Resume();
    void StopAgent(bool stop);
    // Ends the move without calling its end callback.
    void ForceStop();

    // Makes Speed equal `speed` through the temporary multiplier. Refused with an error while the
    // base speed is 0, since no multiplier can then give another speed.
    void ChangeSpeed(float speed);
    void ChangeSpeedMul(float mul);
    void RecoverySpeedMul();
    void RemoveTemporarySpeedMul();
    void Recovery();

    // A new instance of a single-object asset, scattered within spawnRadius of `position` and
    // put on the nearest mesh point within spawnRadius of the scattered point (area mask 1) when
    // one lies there, with `rotation`, as a child of `parent` (a root when null). So the actor
    // stands within 2 × spawnRadius of `position`.
    static engine::Handle<engine::SceneObject> CreateAgent(const framework::AssetDocument& templateAsset,
                                                           const engine::Vector3& position,
                                                           const engine::Quaternion& rotation,
                                                           engine::Transform* parent);
    // The nearest mesh point within 5 of `point` on any area; a miss is logged and gives a
    // position whose coordinates exceed 10000000 in magnitude.
    static engine::Vector3 GetAreaPosition(const engine::Vector3& point);

protected:
    void Awake() override;

private:
    engine::Routine NavigationRoutine(unsigned serial);
    engine::Routine StraightRoutine(unsigned serial);
    engine::Routine FallbackRoutine(unsigned serial);
    engine::Routine JumpRoutine(engine::Vector3 position, unsigned serial);

    bool HasArrived() const;
    // One stuck check; places the actor on its target and answers true once stuck too long.
    bool IsStuck();
    void OnMoveEnd();
    // Starts a move routine and keeps its handle. Each gets the move's serial and finishes when
    // a callback it ran started another move or ended this one.
    void StartMoveRoutine(engine::Routine (NavMove::*routine)(unsigned));
    // Stops the running move routine; a routine that sees its serial change finishes.
    void StopMoveRoutine();
    // Clears the stuck watch and stores the new move's target and callbacks.
    void BeginMove(const engine::Vector3& target, MoveHandler moveStartHandler, MoveHandler moveEndHandler);
    void ApplySpeed();
    bool AgentEnabled() const { return m_Agent && m_Agent->enabled(); }
    void SetAgentEnabled(bool enabled);

    MoveHandler moveStartHandler_;
    MoveHandler moveEndHandler_;
    engine::Vector3 target_;
    float baseSpeed_ = 0.0f;
    float speedMul_ = 0.0f;
    float tempSpeedMul_ = 0.0f;
    engine::RoutineId currentRoutine_;
    unsigned routineSerial_ = 0;
    engine::Vector3 startPosition_;
    engine::Vector3 lastPosition_;
    float stuckTimer_ = 0.0f;
    float stuckTime_ = 3.0f;
    float lastDistance_ = std::numeric_limits<float>::max();
};

}  // namespace Ridgefell
