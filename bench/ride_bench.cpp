// M riders, each riding a chain of 6 fragment timelines with signals (riding level, money,
// result, tap circle, slow down) over and over: a frame of RideManager rides (players, bindings,
// signal reactions, callbacks, effects from the pool, the restart at each finish) beside a frame
// of bare timeline players that play the same 6 timelines on the same kinds of bound objects,
// moving to the next timeline when one stops. Figures per rider and frame; flat figures across M
// show the frame grows linearly.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "park/ride/FallControl.h"
#include "park/ride/RideManager.h"
#include "park/ride/TouristAniamtor.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/framework/components/BaseComponent.h"
#include "platform/framework/components/ResourceComponent.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/framework/scenefile/AssetFiles.h"
#include "platform/timeline/SignalReceiver.h"
#include "platform/timeline/TimelinePlayer.h"

namespace {

constexpr float kFrame = 1.0f / 30;
constexpr int kFragments = 6;
constexpr int kWarmUpFrames = 45;
const char* const kSignals[] = {"ShowRidingLevel", "ShowClickCircle", "SlowDown", "GainMoney", "ShowResult"};

std::filesystem::path Folder() { return bench_support::BenchRoot() / "ride_bench"; }

std::string FragmentPath(int index) { return "Assets/Rides/Track" + std::to_string(index) + ".playable"; }

void Write(const std::string& assetPath, const std::string& text) {
    const auto file = Folder() / (assetPath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// The data folder: 6 fragments of 1 s with 5 signals each, and the effect templates.
void WriteAssets() {
    for (int index = 0; index < kFragments; ++index) {
        std::string emitters;
        for (int signal = 0; signal < 5; ++signal)
            emitters += std::string(signal ? ", " : "") + R"({"time": )" + std::to_string(0.1 + 0.2 * signal) +
                        R"(, "signal": ")" + kSignals[signal] + "\"}";
        Write(FragmentPath(index), R"({"$type": "TimelineAsset", "name": "Track)" + std::to_string(index) +
                                       R"(", "duration": 1.0, "outputs": [{"kind": "marker"},
            {"kind": "animation", "clips": [{"start": 0, "duration": 1, "state": "Ride", "from": [0, 0, 0], "to": [0, -1, 5]}]},
            {"kind": "animation", "clips": [{"start": 0, "duration": 1, "state": "Ride"}]},
            {"kind": "signal", "emitters": [)" + emitters + R"(]},
            {"kind": "animation", "clips": [{"start": 0, "duration": 1, "state": "Ride"}]},
            {"kind": "activation", "clips": [{"start": 0.3, "duration": 0.3}]},
            {"kind": "activation", "clips": [{"start": 0.7, "duration": 0.2}]},
            {"kind": "animation"}]})");
    }
    for (const char* effect : {"1/Other/Effect/curvesmoke", "1/Other/Effect/jumpsmoke", "1/Other/Effect/biketrails01"})
        Write(std::string("Assets/_Project_Assets/Prefabs/") + effect + ".prefab", R"({"$type": "Prefab", "name": "Effect"})");
}

// A fall controller that arms nothing: the ride's own logic alone is measured.
class NoFalls : public Ridgefell::FallControl {
public:
    void Init() override {}
    void Arm(const Ridgefell::FallArming&) override {}
    void Disarm() override {}
    std::shared_ptr<Ridgefell::FallInfo> CurrentInfo() const override { return nullptr; }
    void RescuedBigFallToRide(engine::Handle<engine::Transform>) override {}
    void RescuedSamllFallToRide() override {}
    void DestroyRagdoll() override {}
};

engine::Transform& Node(engine::Transform& parent, const char* name) {
    auto child = engine::SceneObject::Create(name);
    child->transform().SetParent(&parent, false);
    return child->transform();
}

engine::Handle<engine::Animator> RideAnimator(engine::SceneObject& object) {
    auto animator = object.AddComponent<engine::Animator>();
    animator->SetStates({"Ride"});
    return animator;
}

engine::Handle<engine::SignalReceiver> Receiver(engine::SceneObject& object) {
    auto receiver = object.AddComponent<engine::SignalReceiver>();
    for (const char* signal : kSignals) receiver->AddReaction({signal, {signal}});
    return receiver;
}

// A fresh engine with the framework's resource and pool components over the bench data folder.
void FreshPark() {
    engine::ResetEngine();
    engine::Log::SetEcho(false);
    WriteAssets();
    engine::ApplicationInfo info;
    info.dataPath = Folder().string();
    engine::Application::Configure(info);
    Ridgefell::RegisterParkSceneTypes();
    auto framework = engine::SceneObject::Create("GameFramework");
    framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
    framework->AddComponent<framework::ResourceComponent>();
    framework->AddComponent<framework::ObjectPoolComponent>();
    engine::SceneObject::Create("PoolNode");
    engine::SceneObject::Create("Tourists");
}

// One ride object and its tourist; the finish callback starts the ride again.
struct Rider {
    engine::Handle<Ridgefell::RideManager> ride;
    engine::Handle<engine::SceneObject> tourist;
    long money = 0;

    explicit Rider(int index) {
        auto rideObject = engine::SceneObject::Create("Ride" + std::to_string(index));
        rideObject->AddComponent<NoFalls>();
        Receiver(*rideObject);
        RideAnimator(Node(rideObject->transform(), "people").sceneObject());
        ride = rideObject->AddComponent<Ridgefell::RideManager>();
        for (int fragment = 0; fragment < kFragments; ++fragment) ride->TimelinePaths.push_back(FragmentPath(fragment));
        tourist = engine::SceneObject::Create("Tourist" + std::to_string(index));
        RideAnimator(*tourist);
        tourist->AddComponent<Ridgefell::TouristAniamtor>();
        auto& root = Node(tourist->transform(), "Root");
        Node(root, "BikeRidePos");
        auto& bike = Node(Node(root, "MountainBikeModel"), "Bike");
        RideAnimator(bike.sceneObject());
        Node(bike, "Fork_Allmountain");
        auto& effects = Node(bike, "Effect");
        for (const char* anchor : {"curvesmoke", "jumpsmoke", "ston"}) Node(effects, anchor);
    }
    void Start() {
        ride->SetShowClickCircle([this](const std::string& name) { money += static_cast<long>(name.size()); });
        ride->StartRide(
            tourist, 1.0f, [this](std::string now, std::string next) { money += static_cast<long>(now.size() + next.size()); },
            [this](const std::string&) { ++money; }, [](std::string) { return std::shared_ptr<Ridgefell::FallInfo>(); },
            [this](const std::string&) { ++money; }, [this](int) { Start(); });
    }
};

// The same timelines on bare players with the same kinds of bound objects.
struct BarePlayer {
    engine::Handle<engine::TimelinePlayer> player;
    std::vector<std::shared_ptr<const engine::TimelineAsset>> timelines;
    std::vector<engine::Handle<engine::Object>> slots;
    int next = 0;

    BarePlayer(int index, const std::vector<std::shared_ptr<const engine::TimelineAsset>>& assets) : timelines(assets) {
        auto object = engine::SceneObject::Create("Bare" + std::to_string(index));
        class Reactions : public engine::Component {};
        auto reactions = object->AddComponent<Reactions>();
        for (const char* signal : kSignals) reactions->RegisterMethod(signal, [] {});
        auto& people = Node(object->transform(), "people");
        auto& effects = Node(object->transform(), "effects");
        slots = {RideAnimator(people.sceneObject()), RideAnimator(Node(people, "tourist").sceneObject()), Receiver(*object),
                 RideAnimator(Node(people, "bike").sceneObject()), engine::Handle<engine::Object>::From(&Node(effects, "curve").sceneObject()),
                 engine::Handle<engine::Object>::From(&Node(effects, "jump").sceneObject()), {}};
        player = object->AddComponent<engine::TimelinePlayer>();
        player->stopped().AddListener([this](engine::TimelinePlayer*) { PlayNext(); });
        PlayNext();
    }
    void PlayNext() {
        player->SetPlayableAsset(timelines[static_cast<std::size_t>(next)]);
        next = (next + 1) % kFragments;
        for (int slot = 0; slot < static_cast<int>(slots.size()); ++slot) player->SetGenericBinding(slot + 1, slots[static_cast<std::size_t>(slot)]);
        player->Play();
    }
};

void ReportPerRider(benchmark::State& state, int count) {
    state.counters["per_rider_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_RideManagerRiders(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshPark();
    std::vector<std::unique_ptr<Rider>> riders;
    for (int index = 0; index < count; ++index) riders.push_back(std::make_unique<Rider>(index));
    engine::FrameDriver driver;
    for (auto& rider : riders) rider->Start();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) driver.Step(kFrame);
    for (auto _ : state) driver.Step(kFrame);
    ReportPerRider(state, count);
    riders.clear();
    engine::ResetEngine();
}

void BM_BareTimelinePlayers(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshPark();
    std::vector<std::shared_ptr<const engine::TimelineAsset>> timelines;
    for (int index = 0; index < kFragments; ++index)
        timelines.push_back(engine::TimelineAsset::FromDocument(*framework::AssetFiles::Load(FragmentPath(index))));
    std::vector<std::unique_ptr<BarePlayer>> players;
    engine::FrameDriver driver;
    for (int index = 0; index < count; ++index) players.push_back(std::make_unique<BarePlayer>(index, timelines));
    for (int frame = 0; frame < kWarmUpFrames; ++frame) driver.Step(kFrame);
    for (auto _ : state) driver.Step(kFrame);
    ReportPerRider(state, count);
    players.clear();
    engine::ResetEngine();
}

}  // namespace

BENCHMARK(BM_RideManagerRiders)->Arg(8)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareTimelinePlayers)->Arg(8)->Arg(64)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
