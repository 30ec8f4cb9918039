/*
 * Keeps one current mesh, a Detour crowd built over it and the list of tracked agents in a single
 * state created on first use. Installing a mesh rebuilds the crowd and sends the running agents
 * into it again. After that the frame step advances the crowd and copies the simulated positions
 * to the transforms.
 */
#include "platform/navigation/NavWorld.h"

#include <algorithm>

#include "platform/engine/FrameStages.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/navigation/NavMeshAgent.h"

namespace engine {

struct NavWorld::State {
    std::shared_ptr<NavMesh> mesh;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{nullptr, dtFreeCrowd};
    std::vector<int> filterMasks;                 // area mask of each crowd filter in use
    std::vector<NavMeshAgent*> agents;            // every live agent component
};

int NavWorld::crowdCapacity = 1024;
float NavWorld::maxAgentRadius = 1.0f;

NavWorld::State& NavWorld::state() {
    // Never destroyed: agents of scenes still loaded at exit leave it in their destructors.
    static State& state = *new State;
    return state;
}

dtCrowd* NavWorld::crowd() { return state().crowd.get(); }

const std::shared_ptr<NavMesh>& NavWorld::mesh() { return state().mesh; }

void NavWorld::SetMesh(std::shared_ptr<NavMesh> mesh) {
    State& world = state();
    // An index refers to a slot of the crowd about to be freed; -1 marks the agent as outside a
    // crowd, and Step skips it.
    for (NavMeshAgent* agent : world.agents) agent->crowdIndex_ = -1;
    // The crowd keeps a raw pointer to the mesh's Detour data, so it goes before the old mesh may
    // be released.
    world.crowd.reset();
    // Filters live inside the crowd, so the masks recorded for the old one say nothing about the
    // new one.
    world.filterMasks.clear();
    world.mesh = std::move(mesh);
    if (world.mesh) {
        world.crowd.reset(dtAllocCrowd());
        if (!world.crowd || !world.crowd->init(crowdCapacity, maxAgentRadius, &world.mesh->detourMesh())) {
            Log::Error("navigation: the crowd could not be set up");
            world.crowd.reset();
        }
        FrameStages::Set(FrameStage::Navigation, &NavWorld::Step);
    }
    // This walks the live list, so JoinCrowd must not track or untrack agents. It also runs when
    // no crowd was made.
    for (NavMeshAgent* agent : world.agents)
        if (agent->isActiveAndEnabled()) agent->JoinCrowd();
}

NavMeshHit NavWorld::SamplePosition(const Vector3& point, float maxDistance, int areaMask) {
    const auto& current = state().mesh;
    return current ? current->SamplePosition(point, maxDistance, areaMask) : NavMeshHit{};
}

void NavWorld::Step(float deltaTime) {
    State& world = state();
    if (!world.crowd || deltaTime <= 0.0f) return;
    world.crowd->update(deltaTime, nullptr);
    for (NavMeshAgent* agent : world.agents) {
        if (agent->crowdIndex_ < 0) continue;
        const float* position = world.crowd->getAgent(agent->crowdIndex_)->npos;
        agent->transform().SetPosition(Vector3(position[0], position[1], position[2]));
    }
}

// Masks take filter slots in order of first use and keep them until the next SetMesh: mask 1 gets
// slot 0, mask 3 slot 1, and asking for mask 1 again returns 0. A new mask writes into the crowd,
// so one must exist.
unsigned char NavWorld::FilterFor(int areaMask) {
    State& world = state();
    const auto found = std::find(world.filterMasks.begin(), world.filterMasks.end(), areaMask);
    if (found != world.filterMasks.end()) return static_cast<unsigned char>(found - world.filterMasks.begin());
    if (world.filterMasks.size() >= DT_CROWD_MAX_QUERY_FILTER_TYPE) {
        Log::Warning("navigation: more area masks than the crowd's filters; the mask uses the first filter");
        return 0;
    }
    *world.crowd->getEditableFilter(static_cast<int>(world.filterMasks.size())) = AreaFilter(areaMask);
    world.filterMasks.push_back(areaMask);
    return static_cast<unsigned char>(world.filterMasks.size() - 1);
}

void NavWorld::Track(NavMeshAgent* agent) { state().agents.push_back(agent); }

void NavWorld::Untrack(NavMeshAgent* agent) { std::erase(state().agents, agent); }

}  // namespace engine
