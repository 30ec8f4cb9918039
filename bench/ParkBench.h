#pragma once
// The park set-up and frame loop that the park benchmarks share: a fresh engine over a bench
// data folder with the framework's resource and pool components, the ride fixture (six fragment
// timelines of 1 s with five signals each, the ride object and its tourist, the same timelines
// on bare players), and the measured frame loop (warm-up frames, then one timed 30 fps frame per
// iteration, with the 99th percentile of the frame times as a counter). Main thread; every
// helper works on the engine of the calling benchmark, which resets it when it is done.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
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

namespace bench_support {

inline constexpr float kFrame = 1.0f / 30;
inline constexpr int kWarmUpFrames = 45;

// Writes the asset `assetPath` ("<assetPath>.json") under the data folder.
inline void WriteAsset(const std::filesystem::path& folder, const std::string& assetPath, const std::string& text) {
    const auto file = folder / (assetPath + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A fresh engine over `folder` with the park's scene types, the framework's resource and pool
// components (editor resource mode) and the pool's node.
inline void FreshPark(const std::filesystem::path& folder) {
    engine::ResetEngine();
    engine::Log::SetEcho(false);
    engine::ApplicationInfo info;
    info.dataPath = folder.string();
    engine::Application::Configure(info);
    Ridgefell::RegisterParkSceneTypes();
    auto framework = engine::SceneObject::Create("GameFramework");
    framework->AddComponent<framework::BaseComponent>()->SetEditorResourceMode(true);
    framework->AddComponent<framework::ResourceComponent>();
    framework->AddComponent<framework::ObjectPoolComponent>();
    engine::SceneObject::Create("PoolNode");
}

inline engine::Transform& Node(engine::Transform& parent, const char* name) {
    auto child = engine::SceneObject::Create(name);
    child->transform().SetParent(&parent, false);
    return child->transform();
}

// An animator with the one state "Ride".
inline engine::Handle<engine::Animator> RideAnimator(engine::SceneObject& object) {
    auto animator = object.AddComponent<engine::Animator>();
    animator->SetStates({"Ride"});
    return animator;
}

// Counter "per_rider_frame": the time of one frame divided by the riders in it.
inline void ReportPerRider(benchmark::State& state, int count) {
    state.counters["per_rider_frame"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * count, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// Steps `warmUpFrames` frames, then one frame per iteration, each timed; `beforeFrame`, when
// given, runs ahead of every frame (inside the timed ones). Counters "mean_frame_ms" and
// "p99_frame_ms". Gives the mean in ms (0 without frames).
inline double RunFrames(benchmark::State& state, engine::FrameDriver& driver, const std::function<void()>& beforeFrame = {},
                        int warmUpFrames = kWarmUpFrames) {
    for (int frame = 0; frame < warmUpFrames; ++frame) {
        if (beforeFrame) beforeFrame();
        driver.Step(kFrame);
    }
    std::vector<double> frameMs;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (beforeFrame) beforeFrame();
        driver.Step(kFrame);
        frameMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    if (frameMs.empty()) return 0.0;
    const double mean = std::accumulate(frameMs.begin(), frameMs.end(), 0.0) / static_cast<double>(frameMs.size());
    const auto p99 = frameMs.begin() + static_cast<std::ptrdiff_t>(frameMs.size() * 99 / 100);
    std::nth_element(frameMs.begin(), p99, frameMs.end());
    state.counters["mean_frame_ms"] = mean;
    state.counters["p99_frame_ms"] = *p99;
    return mean;
}

// The ride fixture: a chain of fragment timelines with the ride's signals.
inline constexpr int kFragments = 6;
inline const char* const kRideSignals[] = {"ShowRidingLevel", "ShowClickCircle", "SlowDown", "GainMoney", "ShowResult"};

inline std::string FragmentPath(int index) { return "Assets/Rides/Track" + std::to_string(index) + ".playable"; }

// The data folder of a ride: the fragments of 1 s with 5 signals each, and the effect templates.
inline void WriteRideAssets(const std::filesystem::path& folder) {
    for (int index = 0; index < kFragments; ++index) {
        std::string emitters;
        for (int signal = 0; signal < 5; ++signal)
            emitters += std::string(signal ? ", " : "") + R"({"time": )" + std::to_string(0.1 + 0.2 * signal) +
                        R"(, "signal": ")" + kRideSignals[signal] + "\"}";
        WriteAsset(folder, FragmentPath(index), R"({"$type": "TimelineAsset", "name": "Track)" + std::to_string(index) +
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
        WriteAsset(folder, std::string("Assets/_Project_Assets/Prefabs/") + effect + ".prefab", R"({"$type": "Prefab", "name": "Effect"})");
}

inline std::vector<std::shared_ptr<const engine::TimelineAsset>> LoadRideFragments() {
    std::vector<std::shared_ptr<const engine::TimelineAsset>> timelines;
    for (int index = 0; index < kFragments; ++index)
        timelines.push_back(engine::TimelineAsset::FromDocument(*framework::AssetFiles::Load(FragmentPath(index))));
    return timelines;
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

inline engine::Handle<engine::SignalReceiver> RideReceiver(engine::SceneObject& object) {
    auto receiver = object.AddComponent<engine::SignalReceiver>();
    for (const char* signal : kRideSignals) receiver->AddReaction({signal, {signal}});
    return receiver;
}

// A ride object ("people" and the ride's receiver) playing the fragment chain.
inline engine::Handle<Ridgefell::RideManager> RideObject(int index) {
    auto rideObject = engine::SceneObject::Create("Ride" + std::to_string(index));
    rideObject->AddComponent<NoFalls>();
    RideReceiver(*rideObject);
    RideAnimator(Node(rideObject->transform(), "people").sceneObject());
    auto ride = rideObject->AddComponent<Ridgefell::RideManager>();
    for (int fragment = 0; fragment < kFragments; ++fragment) ride->TimelinePaths.push_back(FragmentPath(fragment));
    return ride;
}

// A tourist with its bike and the nodes a ride uses.
inline engine::Handle<engine::SceneObject> RideTourist(int index) {
    auto tourist = engine::SceneObject::Create("Tourist" + std::to_string(index));
    RideAnimator(*tourist);
    tourist->AddComponent<Ridgefell::TouristAniamtor>();
    auto& root = Node(tourist->transform(), "Root");
    Node(root, "BikeRidePos");
    auto& bike = Node(Node(root, "MountainBikeModel"), "Bike");
    RideAnimator(bike.sceneObject());
    Node(bike, "Fork_Allmountain");
    auto& effects = Node(bike, "Effect");
    for (const char* anchor : {"curvesmoke", "jumpsmoke", "ston"}) Node(effects, anchor);
    return tourist;
}

// The same timelines on a bare player with the same kinds of bound objects, moving to the next
// timeline when one stops.
struct BarePlayer {
    engine::Handle<engine::TimelinePlayer> player;
    std::vector<std::shared_ptr<const engine::TimelineAsset>> timelines;
    std::vector<engine::Handle<engine::Object>> slots;
    int next = 0;

    BarePlayer(int index, const std::vector<std::shared_ptr<const engine::TimelineAsset>>& assets) : timelines(assets) {
        auto object = engine::SceneObject::Create("Bare" + std::to_string(index));
        class Reactions : public engine::Component {};
        auto reactions = object->AddComponent<Reactions>();
        for (const char* signal : kRideSignals) reactions->RegisterMethod(signal, [] {});
        auto& people = Node(object->transform(), "people");
        auto& effects = Node(object->transform(), "effects");
        slots = {RideAnimator(people.sceneObject()), RideAnimator(Node(people, "tourist").sceneObject()), RideReceiver(*object),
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

}  // namespace bench_support
