// Behaviour runtime costs. Start/finish cycles: a behaviour started from the manager records
// five snapshots and is finished with revert, with at most eight running at once, so the pool
// and the heap must stay flat however many cycles run (peak heap in use, sampled every 1000
// cycles, and the behaviour objects built). Tree ticks: 1000 running trees of 20 tasks each
// (a parallel over 19 waiting tasks) ticked once, per task tick, beside a plain virtual call
// per task on as many objects.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "park/behavior/BTManager.h"
#include "park/behavior/Snapshots.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/behavior/TreeTicker.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/FrameStages.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"

namespace {

using namespace BehaviorLogic;

// Measures what running behaviour trees costs, on tree assets built in memory instead of read from
// disk. Both tree benchmarks reset the engine, silence the log and register the scene types before
// they make an object, and reset again at the end so that nothing carries over. The first drives
// behaviours through the manager's start, record and finish calls, the second ticks bare tree
// components. The plain virtual-call loop is the floor for the second, and its counter uses the
// same formula so the two can be read side by side.
std::shared_ptr<engine::TreeAsset> TreeOf(const std::string& path, nlohmann::json root) {
    framework::AssetDocument document;
    document.path = path;
    document.type = engine::TreeAsset::kAssetType;
    document.fields = {{"$type", "TreeAsset"}, {"root", std::move(root)}};
    return engine::TreeAsset::FromDocument(document);
}

// The wait is so long that the task keeps running for the whole benchmark, and a behaviour ends
// only when Finish is called on it.
nlohmann::json WaitTask() { return {{"type", "engine::Wait"}, {"fields", {{"waitTime", 1e9}}}}; }

// Bytes in allocated blocks, not the size of the process. The fields of mallinfo2 are size_t, so
// the figure doesn't wrap above 2 GB as the int fields of mallinfo can.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

void BM_StartFinishCycles(benchmark::State& state) {
    constexpr std::size_t kConcurrent = 8;
    engine::ResetEngine();
    engine::Log::SetEcho(false);
    Ridgefell::RegisterParkSceneTypes();
    engine::FrameDriver driver;
    auto manager = engine::SceneObject::Create("BTManager")->AddComponent<BTManager>();
    manager->BehaviorTypes = {"Visit"};
    // The type list is filled before this first frame, so the manager has it when the frame
    // reaches it.
    driver.Step(1.0f / 30);
    manager->BehaviorItems["Cycle"] = TreeOf("bench/Cycle", WaitTask());
    auto actor = engine::SceneObject::Create("Actor");
    auto home = engine::SceneObject::Create("Home");
    const auto cycles = static_cast<std::size_t>(state.range(0));
    std::size_t peak = 0;
    for (auto _ : state) {
        std::deque<engine::Handle<Behavior>> running;
        for (std::size_t i = 0; i < cycles; ++i) {
            auto info = std::make_shared<BehaviorInfo>();
            info->Actors = {actor};
            auto behavior = manager->StartBehavior("Visit", "Cycle", info, [](bool) {});
            // One snapshot of each kind (position, rotation, scale, active flag, parent) gives the
            // revert in Finish all five to work through.
            behavior->Record(actor, std::make_shared<PositionSnapshot>(actor));
            behavior->Record(actor, std::make_shared<RotationSnapshot>(actor));
            behavior->Record(actor, std::make_shared<ScaleSnapshot>(actor, engine::Vector3::one));
            behavior->Record(actor, std::make_shared<ActiveSnapshot>(actor, true));
            behavior->Record(actor, std::make_shared<ParentSnapshot>(
                                        engine::Handle<engine::Transform>::From(&home->transform())));
            running.push_back(behavior);
            // The eighth start fills the queue, so the oldest behaviour is finished and seven
            // remain. From then on each start is followed by one finish.
            if (running.size() == kConcurrent) {
                running.front()->Finish(true, false);
                running.pop_front();
            }
            // True at i = 0, 1000, 2000 and so on, which is ten samples in 10,000 cycles. At most
            // seven behaviours are running at that point, so a rise between later samples means
            // growth and not a larger load.
            if (i % 1000 == 0) {
                engine::FrameStages::Run(engine::FrameStage::BehaviorTrees, 0);
                peak = std::max(peak, HeapInUse());
            }
        }
        // Finishes the last seven inside the timed loop, so that each counted cycle includes its
        // finish.
        for (auto& behavior : running) behavior->Finish(true, false);
    }
    // Seconds per cycle, printed with its SI prefix (u: microseconds).
    state.counters["time_per_cycle"] =
        benchmark::Counter(static_cast<double>(cycles) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // Read before the reset below clears the scene. With finished objects reused, the count stays
    // near kConcurrent instead of following the number of cycles.
    state.counters["behaviour_objects"] = manager->TypeNode("Visit")->transform().childCount();
    state.counters["peak_heap_kb"] = static_cast<double>(peak) / 1024.0;
    engine::ResetEngine();
}
// The argument already sets the amount of work, so one iteration is enough, and the two sizes let
// the peaks be compared.
BENCHMARK(BM_StartFinishCycles)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

constexpr int kTrees = 1000;
constexpr int kTasksPerTree = 20;

void BM_TreeTicks(benchmark::State& state) {
    engine::ResetEngine();
    engine::Log::SetEcho(false);
    Ridgefell::RegisterParkSceneTypes();
    nlohmann::json children = nlohmann::json::array();
    // Starts at 1 because the parallel task itself counts as one: 19 waits and their parent make
    // 20.
    for (int i = 1; i < kTasksPerTree; ++i) children.push_back(WaitTask());
    const auto asset = TreeOf("bench/Ticks", {{"type", "engine::Parallel"}, {"children", children}});
    std::vector<engine::Handle<engine::BehaviorTree>> trees;
    for (int i = 0; i < kTrees; ++i) {
        auto tree = engine::SceneObject::Create("Tree")->AddComponent<engine::BehaviorTree>();
        // Switched off before the asset is set, so that the explicit EnableBehavior call is what
        // starts the tree, with its asset in place.
        tree->startWhenEnabled = false;
        tree->SetTreeAsset(asset);
        tree->EnableBehavior();
        trees.push_back(tree);
    }
    for (auto _ : state) engine::TreeTicker::TickAll();
    // One TickAll covers 1000 x 20 = 20,000 task ticks, so a pass of 1 ms shows as 50 ns per task
    // tick.
    state.counters["time_per_task_tick"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kTrees * kTasksPerTree,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    engine::ResetEngine();
}
BENCHMARK(BM_TreeTicks)->Unit(benchmark::kMicrosecond);

// The reference: one virtual call per task on as many heap objects.
struct PlainTask {
    virtual ~PlainTask() = default;
    virtual engine::TaskStatus Step() = 0;
};
struct WaitingTask final : PlainTask {
    // A member and not a constant, so each call has to read its own object.
    double endTime = 1e9;
    engine::TaskStatus Step() override {
        return endTime <= 0 ? engine::TaskStatus::Success : engine::TaskStatus::Running;
    }
};

void BM_PlainVirtualCalls(benchmark::State& state) {
    std::vector<std::unique_ptr<PlainTask>> tasks;
    for (int i = 0; i < kTrees * kTasksPerTree; ++i) tasks.push_back(std::make_unique<WaitingTask>());
    // DoNotOptimize uses the returned status, which keeps the compiler from dropping the calls.
    for (auto _ : state)
        for (auto& task : tasks) benchmark::DoNotOptimize(task->Step());
    state.counters["time_per_task_tick"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kTrees * kTasksPerTree,
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainVirtualCalls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
