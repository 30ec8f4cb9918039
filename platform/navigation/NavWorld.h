#pragma once
// The navigation of the loaded scenes: the current navigation mesh and the crowd that moves the
// agents on it. A scene's NavMeshSurface installs its mesh; enabled agents join the crowd and
// leave it when disabled. The crowd steps once per frame at FrameStage::Navigation and writes
// each agent's position back to its transform. Main thread only.

#include <DetourCrowd.h>

#include <memory>
#include <vector>

#include "platform/navigation/NavMesh.h"

namespace engine {

class NavMeshAgent;

class NavWorld {
public:
    NavWorld() = delete;

    // Agents the crowd holds at most (default 1024); read when a mesh is installed. An agent
    // enabled beyond it stays off the mesh, with an error.
    static int crowdCapacity;
    // The largest agent radius the crowd plans for (default 1); read when a mesh is installed.
    static float maxAgentRadius;

    // Makes `mesh` the current mesh (null clears it) with a new crowd: every agent leaves the
    // old crowd, and running agents join the new one where they stand.
    static void SetMesh(std::shared_ptr<NavMesh> mesh);
    static const std::shared_ptr<NavMesh>& mesh();

    // The nearest mesh point within `maxDistance` on the areas of the mask; a miss (also when no
    // mesh is loaded) gives infinite coordinates.
    static NavMeshHit SamplePosition(const Vector3& point, float maxDistance, int areaMask);

    // One crowd step of `deltaTime` seconds, then the agents' transforms follow.
    static void Step(float deltaTime);

private:
    friend class NavMeshAgent;

    struct State;
    static State& state();
    static dtCrowd* crowd();
    // The crowd's query filter index for an area mask (the crowd has 16; extra masks share 0).
    static unsigned char FilterFor(int areaMask);
    static void Track(NavMeshAgent* agent);
    static void Untrack(NavMeshAgent* agent);
};

}  // namespace engine
