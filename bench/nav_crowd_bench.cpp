// N walkers on the sample park's mesh, each walking to random mesh points one after another:
// a frame of NavMove walkers (routines, crowd step, transforms) beside a frame of bare
// DetourCrowd with the same mesh, agent parameters, spawn points and targets. Figures per agent
// and frame; flat figures across N show the frame grows linearly. Also the mesh build time.

#include <benchmark/benchmark.h>

#include <DetourCrowd.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "park/navigation/NavMove.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshLoader.h"
#include "platform/navigation/NavWorld.h"

namespace {

using engine::Vector3;

// Simulated seconds per frame, handed to both the engine driver and the bare crowd, so the two
// sides advance by equal steps.
constexpr float kFrame = 1.0f / 30;
// Untimed frames before measuring: 60 at 1/30 s give the agents 2 simulated seconds to leave their
// spawn points and get up to speed.
constexpr int kWarmUpFrames = 60;
constexpr const char* kGround = "Assets/Park/ParkGround.navsource";

// The static's initialiser runs once, on the first call, so the setup and the mesh load happen a
// single time and the benchmarks share one mesh. The static also keeps that mesh alive for the
// whole process.
std::shared_ptr<engine::NavMesh> ParkMesh() {
    static std::shared_ptr<engine::NavMesh> mesh = [] {
        engine::Log::SetEcho(false);
        engine::ApplicationInfo info;
        info.dataPath = RIDGEFELL_SOURCE_DIR "/game";
        engine::Application::Configure(info);
        engine::NavMeshLoader::cacheAfterSeconds = std::numeric_limits<float>::infinity();
        return engine::NavMeshLoader::Load(kGround, {});
    }();
    return mesh;
}

// Mesh points on the connected ground (the pond's island left out), the same on every run.
const std::vector<Vector3>& Points() {
    static const std::vector<Vector3> points = [] {
        std::vector<Vector3> found;
        std::mt19937 random(20261226);
        std::uniform_real_distribution<float> x(-20, 40), z(-20, 36);
        // Only accepted samples count, so the list ends with exactly 4096 points; the loop relies
        // on the sampled rectangle overlapping the mesh.
        while (found.size() < 4096) {
            // Brace initialisation evaluates left to right, so x is drawn before z and the seeded
            // sequence gives the same pairs each time.
            const engine::NavMeshHit hit = ParkMesh()->SamplePosition({x(random), 0, z(random)}, 2.5f, engine::kAllAreas);
            const bool island = hit.position.x > -12 && hit.position.x < -6 && hit.position.z > 6 && hit.position.z < 12;
            if (hit.hit && !island) found.push_back(hit.position);
        }
        return found;
    }();
    return points;
}

// The target sequence of walker i: its n-th target.
const Vector3& TargetOf(int walker, int n) {
    const auto& points = Points();
    // Walker 1 has its spawn at (7919 + 0 + 1) % 4096 = 3824 and its second target at (7919 +
    // 209458 + 1) % 4096 = 290. Both multipliers are odd and 4096 is a power of two, so up to 4096
    // walkers get different spawn indices, and one walker goes through every index before
    // repeating.
    return points[(static_cast<std::size_t>(walker) * 7919 + static_cast<std::size_t>(n) * 104729 + 1) % points.size()];
}

void ReportPerAgent(benchmark::State& state, int count) {
    // The inverted rate is time divided by iterations times agents: 1000 frames of 500 agents in 2
    // s give 4 microseconds.
    state.counters["per_agent_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Keeps one NavMove going by passing Next as the callback of its own request. The callback
// captures this, so a Walker must stay at one address; the benchmark holds each in a unique_ptr,
// which lets its vector grow without moving them.
class Walker {
public:
    Walker(int index, Ridgefell::NavMove& move) : index_(index), move_(move) {}
    void Next() {
        // Incremented before use because target 0 is the spawn point; the first walk goes to
        // target 1.
        ++leg_;
        move_.SetDestination(TargetOf(index_, leg_), nullptr, [this] { Next(); }, 0.1f);
    }

private:
    int index_;
    int leg_ = 0;
    Ridgefell::NavMove& move_;
};

void BM_NavMoveWalkers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::ResetEngine();
    // The same capacity that the bare crowd receives in its init call.
    engine::NavWorld::crowdCapacity = count;
    engine::NavWorld::SetMesh(ParkMesh());
    std::vector<std::unique_ptr<Walker>> walkers;
    for (int i = 0; i < count; ++i) {
        auto object = engine::SceneObject::Create("Walker");
        object->transform().SetPosition(TargetOf(i, 0));
        object->AddComponent<engine::NavMeshAgent>();
        auto move = object->AddComponent<Ridgefell::NavMove>();
        walkers.push_back(std::make_unique<Walker>(i, *move));
        walkers.back()->Next();
    }
    engine::FrameDriver driver;
    for (int i = 0; i < kWarmUpFrames; ++i) driver.Step(kFrame);
    for (auto _ : state) driver.Step(kFrame);
    ReportPerAgent(state, count);
    engine::ResetEngine();
    // Releases only the world's reference; ParkMesh still holds the mesh for the next run.
    engine::NavWorld::SetMesh(nullptr);
}

// The parameters NavMeshAgent gives its crowd agents, with its default fields.
dtCrowdAgentParams AgentParams() {
    dtCrowdAgentParams params{};
    params.radius = 0.3f;
    params.height = 2.0f;
    params.maxAcceleration = 8.0f;
    params.maxSpeed = 3.5f;
    // With the 0.3 radius this is 3.6, and the path optimization range below is 9.
    params.collisionQueryRange = params.radius * 12.0f;
    params.pathOptimizationRange = params.radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    return params;
}

void BM_BareDetourCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd(dtAllocCrowd(), dtFreeCrowd);
    // The crowd keeps a plain pointer to the Detour mesh, which stays valid because ParkMesh's
    // static outlives the crowd.
    crowd->init(count, engine::NavWorld::maxAgentRadius, &ParkMesh()->detourMesh());
    const dtQueryFilter* filter = crowd->getFilter(0);
    const dtCrowdAgentParams params = AgentParams();
    std::vector<int> legs(static_cast<std::size_t>(count), 0);
    auto request = [&](int i) {
        // legs[i] stays the index of the target now being walked to, which the arrival test in
        // frame reads back.
        const Vector3& target = TargetOf(i, ++legs[static_cast<std::size_t>(i)]);
        Vector3 nearest;
        // Detour needs a polygon reference along with the position, so the target is first
        // resolved to its nearest polygon.
        const dtPolyRef ref = ParkMesh()->FindNearestPoly(target, crowd->getQueryHalfExtents(), *filter, nearest);
        const float at[3] = {nearest.x, nearest.y, nearest.z};
        crowd->requestMoveTarget(i, ref, at);
    };
    for (int i = 0; i < count; ++i) {
        const Vector3& spawn = TargetOf(i, 0);
        const float at[3] = {spawn.x, spawn.y, spawn.z};
        // The returned index is not needed: a fresh crowd fills its slots in order, so agent i
        // sits in slot i.
        crowd->addAgent(at, &params);
        request(i);
    }
    // One frame: the crowd step, then each arrived agent heads for its next target.
    auto frame = [&] {
        crowd->update(kFrame, nullptr);
        for (int i = 0; i < count; ++i) {
            const float* p = crowd->getAgent(i)->npos;
            const Vector3& target = TargetOf(i, legs[static_cast<std::size_t>(i)]);
            // The same 0.1 that Walker passes to SetDestination. A target requested here takes
            // effect in the next frame's update.
            if (Vector3::Distance({p[0], p[1], p[2]}, target) <= 0.1f) request(i);
        }
    };
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    for (auto _ : state) frame();
    ReportPerAgent(state, count);
}

void BM_BuildSampleParkMesh(benchmark::State& state) {
    // Called for its setup: the first call configures the data path before the asset below is
    // loaded, even when this benchmark runs alone.
    ParkMesh();
    const auto asset = framework::AssetFiles::Load(kGround, "NavMeshSource");
    const auto source = engine::NavMeshSource::FromJson(asset->fields, kGround);
    // The source is parsed beforehand, so only the build is timed; DoNotOptimize keeps the unused
    // result from being optimised away.
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMeshBuilder::Build(*source, {}));
}

}  // namespace

// No iteration count is fixed, so the library chooses one and may call the function several times
// per size, repeating spawn and warm-up each time.
BENCHMARK(BM_NavMoveWalkers)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareDetourCrowd)->Arg(100)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildSampleParkMesh)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
