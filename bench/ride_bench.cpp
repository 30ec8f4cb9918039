// M riders, each riding a chain of 6 fragment timelines with signals (riding level, money,
// result, tap circle, slow down) over and over: a frame of RideManager rides (players, bindings,
// signal reactions, callbacks, effects from the pool, the restart at each finish) beside a frame
// of bare timeline players that play the same 6 timelines on the same kinds of bound objects,
// moving to the next timeline when one stops. Figures per rider and frame; flat figures across M
// show the frame grows linearly.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/ParkBench.h"

namespace {

using namespace bench_support;

std::filesystem::path Folder() { return BenchRoot() / "ride_bench"; }

void FreshRidePark() {
    FreshPark(Folder());
    WriteRideAssets(Folder());
    engine::SceneObject::Create("Tourists");
}

// One ride object and its tourist; the finish callback starts the ride again.
struct Rider {
    engine::Handle<Ridgefell::RideManager> ride;
    engine::Handle<engine::SceneObject> tourist;
    long money = 0;

    explicit Rider(int index) : ride(RideObject(index)), tourist(RideTourist(index)) {}
    void Start() {
        ride->SetShowClickCircle([this](const std::string& name) { money += static_cast<long>(name.size()); });
        ride->StartRide(
            tourist, 1.0f, [this](std::string now, std::string next) { money += static_cast<long>(now.size() + next.size()); },
            [this](const std::string&) { ++money; }, [](std::string) { return std::shared_ptr<Ridgefell::FallInfo>(); },
            [this](const std::string&) { ++money; }, [this](int) { Start(); });
    }
};

void BM_RideManagerRiders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshRidePark();
    std::vector<std::unique_ptr<Rider>> riders;
    for (int index = 0; index < count; ++index) riders.push_back(std::make_unique<Rider>(index));
    engine::FrameDriver driver;
    for (auto& rider : riders) rider->Start();
    RunFrames(state, driver);
    ReportPerRider(state, count);
    riders.clear();
    engine::ResetEngine();
}

void BM_BareTimelinePlayers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshRidePark();
    const auto timelines = LoadRideFragments();
    std::vector<std::unique_ptr<BarePlayer>> players;
    engine::FrameDriver driver;
    for (int index = 0; index < count; ++index) players.push_back(std::make_unique<BarePlayer>(index, timelines));
    RunFrames(state, driver);
    ReportPerRider(state, count);
    players.clear();
    engine::ResetEngine();
}

}  // namespace

BENCHMARK(BM_RideManagerRiders)->Arg(8)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTimelinePlayers)->Arg(8)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
