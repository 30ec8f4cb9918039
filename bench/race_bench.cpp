// R race riders, each racing its own lane of 6 fragment timelines (downhill, bend, jump, downhill,
// slalom, bend, with their section signals) and starting again at each finish: a frame of Rider
// races (speed model, play rates, sections, additions, fragment chain, curve smoke from the pool)
// beside a frame of bare timeline players that play the same 6 timelines on the same kinds of
// bound objects, moving to the next one when one stops. Figures per rider and frame.
// Then the path predictor of the physics strike (100 steps) beside the physics world simulating
// the same body for 100 fixed steps, with the largest deviation between the two paths.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench/ParkBench.h"
#include "park/race/Rider.h"
#include "park/race/skills/MyRigidbody.h"
#include "platform/engine/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace {

using namespace bench_support;

// Both lane benchmarks build their scenes from the same six timeline assets and pass a frame
// driver to the shared frame runner, so they differ in the code that moves each lane along. A
// Racer hands its fragment players to a Rider and restarts from the finish callback, while a
// BareLane binds the outputs itself and advances from each player's stopped event. The two path
// benchmarks share a start point, launch velocity, gravity and step count, which lets simulated
// and predicted points be compared index by index.
constexpr int kPathSteps = 100;
// These names must match the emitter names in Stretch. Lane adds the reactions in this order and
// then addresses them by index 0 to 3, so a change in the number of entries also needs a change to
// that loop's bound.
const char* const kReactions[] = {"BarrierStart", "BarrierEnd", "BendStart", "BendEnd"};
// Each entry names both the timeline asset and the TrackFrag type at the same index. Racer indexes
// this array by player number, which stays in range because Assets makes exactly one asset per
// entry.
const char* const kStretches[] = {"Downhill", "Bend", "Jump", "Downhill", "Slalom", "Bend"};

std::filesystem::path Folder() { return BenchRoot() / "race_bench"; }

// Builds a timeline of length 1.0 whose output order is a contract: BareLane::Play binds by index,
// with 1 for People, 2 for Rider, 3 for Smoke and 4 for Signals. A type without a matching case,
// such as Downhill, keeps a Signals output with no emitters.
std::shared_ptr<const engine::TimelineAsset> Stretch(const std::string& type) {
    engine::TimelineOutput signals{"Signals", engine::TimelineOutputKind::Signal, {}, {}};
    if (type == "Bend") signals.emitters = {{0.2, "BendStart"}, {0.7, "BendEnd"}};
    if (type == "Jump" || type == "Slalom") signals.emitters = {{0.3, "BarrierStart"}, {0.6, "BarrierEnd"}};
    engine::TimelineClip ride;
    ride.duration = 1.0;
    ride.state = "Ride";
    // The copy is taken before the end points are set, so both clips share the duration and the
    // state, but only the People clip carries the movement.
    engine::TimelineClip path = ride;
    path.from = engine::Vector3();
    path.to = engine::Vector3(0, -1, 5);
    return std::make_shared<engine::TimelineAsset>(
        type, 1.0,
        std::vector<engine::TimelineOutput>{{"Markers", engine::TimelineOutputKind::Marker, {}, {}},
                                            {"People", engine::TimelineOutputKind::Animation, {path}, {}},
                                            {"Rider", engine::TimelineOutputKind::Animation, {ride}, {}},
                                            {"Smoke", engine::TimelineOutputKind::Activation, {}, {}},
                                            std::move(signals)});
}

// A fresh park over the bench data folder with the curve smoke's template and the race's
// speed-model parameters.
void FreshRacePark() {
    FreshPark(Folder());
    WriteAsset(Folder(), "Assets/_Project_Assets/Prefabs/1/Other/Effect/curvesmoke.prefab", R"({"$type": "Prefab", "name": "curvesmoke"})");
    // These are static members of Rider, so one assignment here serves every racer made
    // afterwards.
    Ridgefell::Rider::ParamA = Ridgefell::Rider::ParamB = Ridgefell::Rider::ParamC = 0.5f;
    Ridgefell::Rider::ParamD = 2.0f;
    Ridgefell::Rider::ParamE = 0.5f;
}

// One lane of fragment objects: a player, a receiver with the four race reactions, "people".
std::vector<engine::Handle<engine::TimelinePlayer>> Lane(int index,
                                                         const std::vector<std::shared_ptr<const engine::TimelineAsset>>& assets,
                                                         bool withReactions) {
    std::vector<engine::Handle<engine::TimelinePlayer>> players;
    for (std::size_t fragment = 0; fragment < assets.size(); ++fragment) {
        auto object = engine::SceneObject::Create("Frag" + std::to_string(index) + "_" + std::to_string(fragment));
        // BareLane::Play later looks this child up by the name "people" and dereferences the
        // result, so the two names must stay equal.
        RideAnimator(Node(object->transform(), "people").sceneObject());
        auto receiver = object->AddComponent<engine::SignalReceiver>();
        for (const char* reaction : kReactions) receiver->AddReaction({reaction, {}});
        // Bare lanes pass true and get callable reactions that do nothing; racers pass false,
        // which leaves the reactions as they were added, with empty callbacks.
        if (withReactions)
            for (int at = 0; at < 4; ++at) receiver->ChangeReactionAtIndex(at, [] {});
        auto player = object->AddComponent<engine::TimelinePlayer>();
        player->SetPlayableAsset(assets[fragment]);
        players.push_back(player);
    }
    return players;
}

// Called once per benchmark. The lanes share these assets through shared pointers, so 512 lanes
// still use six timelines.
std::vector<std::shared_ptr<const engine::TimelineAsset>> Assets() {
    std::vector<std::shared_ptr<const engine::TimelineAsset>> assets;
    for (const char* type : kStretches) assets.push_back(Stretch(type));
    return assets;
}

// Keeps the fragments alive and reuses the same list for each race. The finish callback captures
// this object's address, so a Racer must not move once started; the benchmark holds each one in a
// unique_ptr, so growth of the vector leaves it in place.
struct Racer {
    engine::Handle<Ridgefell::Rider> rider;
    std::vector<std::shared_ptr<Ridgefell::TrackFrag>> frags;

    Racer(int index, const std::vector<std::shared_ptr<const engine::TimelineAsset>>& assets) {
        const auto players = Lane(index, assets, false);
        for (std::size_t fragment = 0; fragment < players.size(); ++fragment) {
            auto frag = std::make_shared<Ridgefell::TrackFrag>();
            frag->Type = kStretches[fragment];
            frag->Value = 0.3f;
            frag->Director = players[fragment];
            frags.push_back(frag);
        }
        auto object = engine::SceneObject::Create("Racer" + std::to_string(index));
        RideAnimator(*object);
        auto& root = Node(object->transform(), "Root");
        // The innermost call runs first, giving the path Root/BikeRidePos/Bike/Effect/curvesmoke.
        // The Effect node made next is a different one, directly under Root.
        Node(Node(Node(Node(root, "BikeRidePos"), "Bike"), "Effect"), "curvesmoke");
        Node(root, "Effect");
        rider = object->AddComponent<Ridgefell::Rider>();
        rider->BaseMaxSpeed = 1.8f;
        // Spreads the acceleration from 1.00 to 1.49 in steps of 0.01 and then repeats: index 7
        // gets 1.07, and index 64 gets 1.14 because 64 % 50 is 14.
        rider->BaseAcceleration = 1.0f + 0.01f * static_cast<float>(index % 50);
        rider->BaseTechnique = 3.0f;
        rider->F = 1.0f;
        rider->BarrierType = index % 2 ? "Jump" : "None";
    }
    // The next race is started from inside the finish callback of the previous one, with the same
    // fragments, so a racer keeps going for as long as frames are driven.
    void Start() { rider->StartRace(frags, [this] { Start(); }); }
};

// The same lane on bare players: the next timeline plays when one stops.
struct BareLane {
    std::vector<engine::Handle<engine::TimelinePlayer>> players;
    // Slot 0 is an empty handle that Play does not read. Slot 1 holds the rider's animator for
    // output 2, and slot 2 the smoke object for output 3, so slots are one behind the output
    // indices.
    std::vector<engine::Handle<engine::Object>> slots;
    std::size_t current = 0;

    BareLane(int index, const std::vector<std::shared_ptr<const engine::TimelineAsset>>& assets)
        : players(Lane(index, assets, true)) {
        auto rider = engine::SceneObject::Create("Bare" + std::to_string(index));
        slots = {engine::Handle<engine::Object>(), RideAnimator(*rider),
                 engine::Handle<engine::Object>::From(&Node(rider->transform(), "smoke").sceneObject())};
        // Every player of the lane reports to the same PlayNext, and the listener captures this
        // lane's address, so a lane must stay where it was constructed. The first timeline starts
        // in the constructor, so no separate start call is needed.
        for (auto& player : players) player->stopped().AddListener([this](engine::TimelinePlayer*) { PlayNext(); });
        Play();
    }
    // Bindings are set again at each start, so their cost is part of the measured frame in which a
    // timeline changes. Output 0, the markers, is left unbound.
    void Play() {
        auto& player = players[current];
        auto& people = *player->transform().Find("people");
        player->SetGenericBinding(1, people.sceneObject().GetComponent<engine::Animator>());
        player->SetGenericBinding(2, slots[1]);
        player->SetGenericBinding(3, slots[2]);
        player->SetGenericBinding(4, player->sceneObject().GetComponent<engine::SignalReceiver>());
        player->Play();
    }
    void PlayNext() {
        // Wraps from the last fragment to the first: with six players, 5 becomes (5 + 1) % 6 = 0.
        current = (current + 1) % players.size();
        Play();
    }
};

void BM_RiderRaces(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshRacePark();
    const auto assets = Assets();
    std::vector<std::unique_ptr<Racer>> racers;
    for (int index = 0; index < count; ++index) racers.push_back(std::make_unique<Racer>(index, assets));
    engine::FrameDriver driver;
    for (auto& racer : racers) racer->Start();
    RunFrames(state, driver);
    ReportPerRider(state, count);
    // No frame may run between this line and the reset, because the finish callbacks given to the
    // riders capture the racers destroyed here.
    racers.clear();
    engine::ResetEngine();
}

void BM_BareTimelineLanes(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    FreshRacePark();
    const auto assets = Assets();
    std::vector<std::unique_ptr<BareLane>> lanes;
    for (int index = 0; index < count; ++index) lanes.push_back(std::make_unique<BareLane>(index, assets));
    engine::FrameDriver driver;
    RunFrames(state, driver);
    ReportPerRider(state, count);
    lanes.clear();
    engine::ResetEngine();
}

// Shared by both path benchmarks; the deviation means something only while the prediction and the
// simulated body start with the same velocity.
const engine::Vector3 kLaunch{2.0f, 6.0f, 3.0f};

void BM_PredictedPath(benchmark::State& state) {
    engine::ResetEngine();
    const engine::Vector3 gravity{0.0f, -9.81f, 0.0f};
    for (auto _ : state) {
        // The arguments repeat those of the prediction in BM_SimulatedPath, so the time measured
        // here belongs to the path that is checked there.
        auto path = Ridgefell::MyRigidbody::CalculateMovement(engine::Vector3(0, 50, 0), engine::Vector3(), gravity,
                                                              kPathSteps, 1, kLaunch, engine::Vector3(), 10.0f, 0.0f);
        benchmark::DoNotOptimize(path);
    }
}

// The physics world moving the same body for the same steps; the counter is the largest distance
// between the simulated and the predicted points.
void BM_SimulatedPath(benchmark::State& state) {
    engine::ResetEngine();
    // Must come before the prediction, which reads its gravity back from the physics world.
    engine::PhysicsWorld::SetGravity({0.0f, -9.81f, 0.0f});
    const auto predicted = Ridgefell::MyRigidbody::CalculateMovement(
        engine::Vector3(0, 50, 0), engine::Vector3(), engine::PhysicsWorld::gravity(), kPathSteps, 1, kLaunch,
        engine::Vector3(), 10.0f, 0.0f);
    engine::FrameDriver driver;
    auto ball = engine::SceneObject::Create("Ball");
    ball->AddComponent<engine::SphereCollider>();
    auto body = ball->AddComponent<engine::Rigidbody>();
    body->SetMass(10.0f);
    // Sized before the timed loop, so storing the points allocates nothing while the clock runs.
    std::vector<engine::Vector3> simulated(kPathSteps);
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration left the ball at the end of its path, so position and velocity
        // are restored, untimed, to make each iteration follow the same arc.
        ball->transform().SetPosition({0, 50, 0});
        body->SetVelocity(kLaunch);
        state.ResumeTiming();
        for (int step = 0; step < kPathSteps; ++step) {
            engine::PhysicsWorld::Step(engine::Time::fixedDeltaTime());
            simulated[static_cast<std::size_t>(step)] = ball->transform().position();
        }
    }
    // Compares the points of the last iteration only, since each one overwrites the array. Entry i
    // on both sides is taken as the position after the same step, and the maximum over all 100 is
    // kept.
    float largest = 0.0f;
    for (int step = 0; step < kPathSteps; ++step)
        largest = std::max(largest, engine::Vector3::Distance(simulated[static_cast<std::size_t>(step)],
                                                              predicted[static_cast<std::size_t>(step)].first));
    state.counters["largest_deviation_m"] = largest;
    engine::ResetEngine();
}

}  // namespace

BENCHMARK(BM_RiderRaces)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareTimelineLanes)->Arg(8)->Arg(64)->Arg(512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PredictedPath)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimulatedPath)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
