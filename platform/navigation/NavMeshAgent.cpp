/*
 * Ties a scene object to a Detour crowd agent through crowdIndex_, which is -1 whenever the object
 * is out of the crowd. Enabling joins the crowd and disabling leaves it, while speed, destination
 * and the stopped flag stay in the component and are handed over again on the next join.
 * SetDestination and SetIsStopped both end in RequestMove, which turns that stored state into one
 * crowd request. Calls that need a crowd agent check isOnNavMesh first.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <DetourCrowd.h>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFields.h"
#include "platform/navigation/NavWorld.h"

namespace engine {

namespace {

// destinationRef_ is a plain unsigned int, so a Detour built with 64-bit references would have
// them cut short without this check.
static_assert(sizeof(dtPolyRef) == sizeof(unsigned int), "polygon references are 32-bit");

Vector3 ToVector(const float* xyz) { return {xyz[0], xyz[1], xyz[2]}; }

// The ranges scale with the agent: a radius of 0.3 looks for neighbours within 3.6 units and
// optimises its path over 9. `filter` and obstacleAvoidanceType are indices into tables the crowd
// holds, not values of their own.
dtCrowdAgentParams CrowdParams(float radius, float height, float acceleration, float speed, unsigned char filter) {
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = acceleration;
    params.maxSpeed = speed;
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = filter;
    return params;
}

}  // namespace

NavMeshAgent::NavMeshAgent() { NavWorld::Track(this); }

// LeaveCrowd does nothing if the agent has already left, so it can follow OnDisable.
NavMeshAgent::~NavMeshAgent() {
    LeaveCrowd();
    NavWorld::Untrack(this);
}

// Only the fields change here; the crowd sees them at the next JoinCrowd or UpdateCrowdParams.
void NavMeshAgent::ReadEditorFields(const framework::SceneFields& fields) {
    fields.Read("speed", speed_);
    fields.Read("acceleration", acceleration_);
    fields.Read("radius", radius_);
    fields.Read("height", height_);
    fields.Read("areaMask", areaMask_);
}

void NavMeshAgent::OnEnable() { JoinCrowd(); }

void NavMeshAgent::OnDisable() { LeaveCrowd(); }

void NavMeshAgent::JoinCrowd() {
    dtCrowd* crowd = NavWorld::crowd();
    if (crowdIndex_ >= 0 || !crowd) return;
    const Vector3 at = transform().position();
    const float position[3] = {at.x, at.y, at.z};
    const dtCrowdAgentParams params = CrowdParams(radius_, height_, acceleration_, speed_, NavWorld::FilterFor(areaMask_));
    const int index = crowd->addAgent(position, &params);
    if (index < 0) {
        Log::Error("navigation: the crowd is full; " + name() + " stays off the mesh");
        return;
    }
    // addAgent takes a slot even when it finds no polygon near the position, and marks the agent
    // invalid. The slot has to be given back, or it would stay occupied with no index kept to
    // remove it by.
    if (crowd->getAgent(index)->state == DT_CROWDAGENT_STATE_INVALID) {
        crowd->removeAgent(index);
        Log::Warning("navigation: " + name() + " is not close enough to the navigation mesh");
        return;
    }
    // Set only after both checks, so a non-negative index stands for a valid crowd agent. The
    // transform then moves to the snapped position, and a destination kept from before is
    // requested again.
    crowdIndex_ = index;
    transform().SetPosition(ToVector(crowd->getAgent(index)->npos));
    if (hasDestination_) RequestMove();
}

void NavMeshAgent::LeaveCrowd() {
    if (crowdIndex_ < 0) return;
    // The crowd may already be gone; the index is cleared either way so that a later JoinCrowd is
    // not skipped.
    if (dtCrowd* crowd = NavWorld::crowd()) crowd->removeAgent(crowdIndex_);
    crowdIndex_ = -1;
}

void NavMeshAgent::SetIsStopped(bool stopped) {
    stopped_ = stopped;
    if (isOnNavMesh()) RequestMove();
}

// Callers make sure the agent is in the crowd, as neither the crowd nor the index is checked here.
// Holding still replaces the crowd's target with a zero velocity, so resuming depends on
// destination_ and destinationRef_ being kept.
void NavMeshAgent::RequestMove() {
    dtCrowd* crowd = NavWorld::crowd();
    if (stopped_ || !hasDestination_) {
        const float still[3] = {0.0f, 0.0f, 0.0f};
        crowd->requestMoveVelocity(crowdIndex_, still);
        return;
    }
    const float target[3] = {destination_.x, destination_.y, destination_.z};
    crowd->requestMoveTarget(crowdIndex_, destinationRef_, target);
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!isActiveAndEnabled()) return false;
    // The order matters: JoinCrowd returns at once while the old index is set, and it reads its
    // starting point from the transform.
    LeaveCrowd();
    transform().SetPosition(position);
    JoinCrowd();
    return isOnNavMesh();
}

Vector3 NavMeshAgent::velocity() const {
    if (!isOnNavMesh()) return Vector3::zero;
    return ToVector(NavWorld::crowd()->getAgent(crowdIndex_)->vel);
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    if (!isOnNavMesh()) return;
    dtCrowdAgent* agent = NavWorld::crowd()->getEditableAgent(crowdIndex_);
    const float value[3] = {velocity.x, velocity.y, velocity.z};
    // Detour keeps the actual velocity, the one adjusted for avoidance and the desired one apart;
    // setting just one would let the others pull the agent back towards its old motion.
    for (float* field : {agent->vel, agent->nvel, agent->dvel})
        for (int i = 0; i < 3; ++i) field[i] = value[i];
}

void NavMeshAgent::SetSpeed(float speed) {
    speed_ = speed;
    UpdateCrowdParams();
}

void NavMeshAgent::UpdateCrowdParams() {
    if (!isOnNavMesh()) return;
    // The crowd replaces the whole parameter set, so it is rebuilt from every field even if only
    // the speed changed.
    const dtCrowdAgentParams params = CrowdParams(radius_, height_, acceleration_, speed_, NavWorld::FilterFor(areaMask_));
    NavWorld::crowd()->updateAgentParameters(crowdIndex_, &params);
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!isOnNavMesh()) return false;
    dtCrowd* crowd = NavWorld::crowd();
    const dtQueryFilter* filter = crowd->getFilter(crowd->getAgent(crowdIndex_)->params.queryFilterType);
    Vector3 nearest;
    const dtPolyRef ref = NavWorld::mesh()->FindNearestPoly(target, crowd->getQueryHalfExtents(), *filter, nearest);
    // A failed request returns before any field is written, so the agent carries on to its
    // previous destination.
    if (!ref) return false;
    destination_ = nearest;
    destinationRef_ = ref;
    hasDestination_ = true;
    RequestMove();
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, std::vector<Vector3>& corners) const {
    corners.clear();
    if (!isOnNavMesh()) return false;
    dtCrowd* crowd = NavWorld::crowd();
    const dtCrowdAgent* agent = crowd->getAgent(crowdIndex_);
    // Uses the agent's own filter and the crowd's extents, as SetDestination does, so both resolve
    // a target to the same polygon.
    const dtQueryFilter* filter = crowd->getFilter(agent->params.queryFilterType);
    return NavWorld::mesh()->CalculatePath(ToVector(agent->npos), target, crowd->getQueryHalfExtents(), *filter,
                                           corners);
}

}  // namespace engine
