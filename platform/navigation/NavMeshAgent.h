#pragma once
// A scene object's navigation agent: while enabled it is an agent of the navigation crowd
// (NavWorld.h), placed on the nearest mesh point where it stands, and the crowd moves its
// transform; disabled, it is out of the crowd and the transform moves freely. Main thread;
// lives with its scene object.
//
// Editor fields: "speed" (3.5), "acceleration" (8), "radius" (0.3), "height" (2),
// "areaMask" (every area).

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/math/Vector3.h"
#include "platform/framework/scenefile/EditorFields.h"

namespace engine {

class NavMeshAgent : public Component, public framework::EditorFields {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    void ReadEditorFields(const framework::SceneFields& fields) override;

    // In the crowd, standing on the mesh.
    bool isOnNavMesh() const { return crowdIndex_ >= 0; }

    // A stopped agent keeps its destination but does not move towards it.
    bool isStopped() const { return stopped_; }
    void SetIsStopped(bool stopped);

    // Moves the agent to the mesh point nearest `position` (its transform follows). False when
    // the agent is not running or no mesh point lies near; it is then off the mesh, and the
    // transform stands at `position`.
    bool Warp(const Vector3& position);

    // The crowd's velocity of the agent; zero off the mesh. Setting it off the mesh does nothing.
    Vector3 velocity() const;
    void SetVelocity(const Vector3& velocity);

    float speed() const { return speed_; }
    void SetSpeed(float speed);
    int areaMask() const { return areaMask_; }
    float radius() const { return radius_; }

    // Plans a path to the mesh point nearest `target`; a partial path (towards the nearest
    // reachable point) is accepted. False when the agent is not on the mesh or no polygon lies
    // within the crowd's query extents of the target.
    bool SetDestination(const Vector3& target);
    // The corners of the path from where the agent stands to the mesh point nearest `target`
    // (NavMesh::CalculatePath); false, with no corners, off the mesh.
    bool CalculatePath(const Vector3& target, std::vector<Vector3>& corners) const;
    const Vector3& destination() const { return destination_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavWorld;

    // Joins the current crowd where the transform stands; logs a warning when off the mesh.
    void JoinCrowd();
    void LeaveCrowd();
    // Sends the crowd agent towards the destination, or holds it when stopped.
    void RequestMove();
    // The crowd's parameters from the fields, applied to the crowd agent.
    void UpdateCrowdParams();

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float radius_ = 0.3f;
    float height_ = 2.0f;
    int areaMask_ = -1;
    bool stopped_ = false;
    bool hasDestination_ = false;
    unsigned int destinationRef_ = 0;  // the destination's polygon
    Vector3 destination_;
    int crowdIndex_ = -1;
};

}  // namespace engine
