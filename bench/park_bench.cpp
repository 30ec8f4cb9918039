// N tourists living in a park, N = 100, 500, 2000: each runs the park's ride behaviour from the
// behaviour manager. Its tree takes the actor, snapshots its position, rotation and spline
// follower, walks it 2 m to the track (the walk task, at 1 to 4 m/s), rides a chain of 6
// fragment timelines with signals on its own ride (the ride task over RideManager, at one of
// five timeline speeds) and ends with revert, which puts the tourist back; the next frame starts
// the behaviour again. The tourists arrive spread over the first 200 frames, and the measured
// frames follow one cycle of warm-up, so they show a park in its steady state.
// Beside it, the bare libraries those tourists use, for the same N in one frame: N bare
// timeline players playing the same 6 timelines on the same kinds of bound objects, and N bare
// behaviour trees of as many tasks (a sequence of waits, repeated). Mean and p99 ms per frame;
// "tourists_at_16_7ms" is the N at which a frame would take 16.7 ms, scaled linearly from the
// mean of this N.

#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/ParkBench.h"
#include "park/behavior/BTManager.h"
#include "park/behavior/Behavior.h"
#include "park/behavior/BehaviorInfo.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TreeAsset.h"
#include "platform/path/PathFollower.h"
#include "startup/bridge/TSBridge.h"

namespace {

using namespace bench_support;

constexpr double kFrameBudgetMs = 16.7;
constexpr int kTreeTasks = 5;
// Frames over which the tourists arrive; about one cycle of walk and ride.
constexpr int kArrivalFrames = 200;

std::filesystem::path Folder() { return BenchRoot() / "park_bench"; }

std::shared_ptr<engine::TreeAsset> TreeOf(const std::string& path, nlohmann::json root, nlohmann::json variables) {
    framework::AssetDocument document;
    document.path = path;
    document.type = engine::TreeAsset::kAssetType;
    document.fields = {{"$type", "TreeAsset"}, {"variables", std::move(variables)}, {"root", std::move(root)}};
    return engine::TreeAsset::FromDocument(document);
}

// The ride behaviour of the park's tourists.
std::shared_ptr<engine::TreeAsset> RideTree() {
    const nlohmann::json actor = {{"$shared", "Actor"}};
    return TreeOf("bench/TouristRide",
                  {{"type", "engine::Sequence"},
                   {"children",
                    {{{"type", "BehaviorLogic::GetActorAction"}, {"fields", {{"Param", {{"Type", "Actor"}}}, {"Actor", actor}}}},
                     {{"type", "BehaviorLogic::SnapshotAction"},
                      {"fields", {{"Actor", actor}, {"Position", true}, {"Rotation", true}, {"SplineFollow", true}}}},
                     {{"type", "BehaviorLogic::MoveAction"},
                      {"fields",
                       {{"ActorSelf", actor},
                        {"Destination", {{"$shared", "TrackStart"}}},
                        {"EPathFindingType", "Direct"},
                        {"MoveStartAnimName", "NormalWalk"},
                        {"MoveEndAnimName", "NormalIdle"}}}},
                     {{"type", "RideAction"}},
                     {{"type", "BehaviorLogic::FinishAction"}}}}},
                  {{{"name", "Actor"}, {"type", "Object"}}, {{"name", "TrackStart"}, {"type", "Vector3"}, {"value", {0, 0, 2}}}});
}

float TimelineSpeed(int serial) { return 0.8f + 0.1f * static_cast<float>(serial % 5); }

// The tourists, their rides and the behaviour manager; tourists arrive over kArrivalFrames, and
// a finished behaviour starts again at the next frame.
struct Park {
    engine::Handle<BehaviorLogic::BTManager> manager;
    std::vector<engine::Handle<Ridgefell::RideManager>> rides;
    std::vector<std::shared_ptr<BehaviorLogic::BehaviorInfo>> infos;
    std::vector<int> finished;
    long ridesFinished = 0;
    int frame = 0;
    int arrived = 0;

    Park(int count, engine::FrameDriver& driver) {
        manager = engine::SceneObject::Create("Behaviors")->AddComponent<BehaviorLogic::BTManager>();
        manager->BehaviorTypes = {"Ride"};
        driver.Step(kFrame);
        manager->BehaviorItems["TouristRide"] = RideTree();
        Ridgefell::TSBridge::RideManagerFunc = [this](std::string, int serial) { return rides[static_cast<std::size_t>(serial)]; };
        Ridgefell::TSBridge::TimelineSpeedFunc = [](std::string, int serial) { return TimelineSpeed(serial); };
        for (int index = 0; index < count; ++index) {
            rides.push_back(RideObject(index));
            auto tourist = RideTourist(index);
            tourist->GetComponent<engine::Animator>()->SetStates({"Ride", "NormalWalk", "NormalIdle"});
            tourist->AddComponent<engine::PathFollower>();
            auto info = std::make_shared<BehaviorLogic::BehaviorInfo>();
            info->Category = "Downhill";
            info->Serial = index;
            info->Actors = {tourist};
            info->ActorSpeed = 1.0f + static_cast<float>(index % 4);
            infos.push_back(info);
        }
    }
    ~Park() {
        Ridgefell::TSBridge::RideManagerFunc = nullptr;
        Ridgefell::TSBridge::TimelineSpeedFunc = nullptr;
    }
    void Start(int index) {
        manager->StartBehavior("Ride", "TouristRide", infos[static_cast<std::size_t>(index)],
                               [this, index](bool) {
            finished.push_back(index);
            ++ridesFinished;
        });
    }
    void BeforeFrame() {
        const auto again = std::move(finished);
        finished.clear();
        for (int index : again) Start(index);
        const int count = static_cast<int>(infos.size());
        ++frame;
        while (arrived < count && arrived < frame * count / kArrivalFrames) Start(arrived++);
    }
};

// The N at which a frame would take 16.7 ms, from this N's mean frame.
void ReportBudget(benchmark::State& state, int count, double meanMs) {
    if (meanMs > 0.0) state.counters["tourists_at_16_7ms"] = kFrameBudgetMs / meanMs * count;
}

void BM_ParkTourists(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshPark(Folder());
    WriteRideAssets(Folder());
    engine::SceneObject::Create("Tourists");
    engine::FrameDriver driver;
    Park park(count, driver);
    ReportBudget(state, count, RunFrames(state, driver, [&park] { park.BeforeFrame(); }, kArrivalFrames + kWarmUpFrames));
    // Over the whole run, warm-up included.
    state.counters["rides_per_tourist"] = static_cast<double>(park.ridesFinished) / count;
    engine::ResetEngine();
}

// A sequence of waits of 1.2 s, repeated for ever, on each of N trees.
std::shared_ptr<engine::TreeAsset> BareTree() {
    nlohmann::json waits = nlohmann::json::array();
    for (int task = 1; task < kTreeTasks; ++task) waits.push_back({{"type", "engine::Wait"}, {"fields", {{"waitTime", 1.2}}}});
    return TreeOf("bench/Bare",
                  {{"type", "engine::Repeater"},
                   {"fields", {{"count", -1}}},
                   {"children", {{{"type", "engine::Sequence"}, {"children", waits}}}}},
                  nlohmann::json::array());
}

void BM_BareParkLibraries(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshPark(Folder());
    WriteRideAssets(Folder());
    const auto timelines = LoadRideFragments();
    const auto tree = BareTree();
    std::vector<std::unique_ptr<BarePlayer>> players;
    engine::FrameDriver driver;
    for (int index = 0; index < count; ++index) {
        players.push_back(std::make_unique<BarePlayer>(index, timelines));
        auto bare = engine::SceneObject::Create("BareTree" + std::to_string(index))->AddComponent<engine::BehaviorTree>();
        bare->SetTreeAsset(tree);
    }
    ReportBudget(state, count, RunFrames(state, driver));
    players.clear();
    engine::ResetEngine();
}

}  // namespace

BENCHMARK(BM_ParkTourists)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareParkLibraries)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
