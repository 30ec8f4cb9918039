/*
 * Builds a small park scene and offers the steps that ride tests share. The constructor sets up
 * the framework, writes the effect prefabs, then assembles the ride object and the tourist. A test
 * writes timelines with Fragment, puts the returned paths into TimelinePaths, starts a ride and
 * advances it with FramesFor. Timeline signals reach the manager through reactions on the ride
 * object's receiver, and the resulting callbacks land in calls, which TakeCalls hands over and
 * empties. What the ride asks of its fall controller goes to a separate list, so the order between
 * the two lists is not recorded.
 */
#pragma once
// A ride object, a tourist with a bike, and the framework's resource and pool components over
// a fresh data folder into which each test writes its fragment timelines and effect templates.
// The fall controller is a recording stand-in; the scripts' callbacks write into `calls`.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "park/ride/FallControl.h"
#include "park/ride/RideManager.h"
#include "park/ride/TouristAniamtor.h"
#include "park/ride/TouristIkPoint.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/timeline/SignalReceiver.h"
#include "startup/bridge/TSBridge.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ParkFramework.h"
#include "tests/support/TempFolder.h"

namespace ride_test {

using Calls = std::vector<std::string>;

// Records what the ride asks of its fall controller.
class RecordingFall : public Ridgefell::FallControl {
public:
    // Registered by name so that the receiver's "Fall" reaction, added in the RideTest
    // constructor, can reach it.
    RecordingFall() { RegisterMethod("Fall", [this] { calls.push_back("Fall"); }); }
    void Init() override { calls.push_back("Init"); }
    // Logs the fall type and keeps a copy of the whole arming for tests to compare. The
    // information must not be null, since its type is read at once.
    void Arm(const Ridgefell::FallArming& arming) override {
        calls.push_back("Arm " + std::to_string(arming.info->Type));
        armed = arming;
        info = arming.info;
    }
    // Clears only the current information; armed keeps the last arming, so it can still be
    // inspected afterwards.
    void Disarm() override {
        calls.push_back("Disarm");
        info = nullptr;
    }
    // Null before the first Arm and again after a Disarm.
    std::shared_ptr<Ridgefell::FallInfo> CurrentInfo() const override { return info; }
    void RescuedBigFallToRide(engine::Handle<engine::Transform>) override { calls.push_back("RescuedBig"); }
    void RescuedSamllFallToRide() override { calls.push_back("RescuedSmall"); }
    void DestroyRagdoll() override { calls.push_back("DestroyRagdoll"); }

    // TakeCalls does not touch this list, so it grows over the whole test, across several rides
    // too.
    Calls calls;
    Ridgefell::FallArming armed;
    std::shared_ptr<Ridgefell::FallInfo> info;
};

// One emitter of a fragment: seconds from the fragment's start, and a signal name that needs a
// reaction on the receiver to have an effect.
struct Signal {
    double time;
    const char* name;
};

class RideTest : public engine_test::EngineTest {
protected:
    // Frame length in seconds. Signal times and expected counts in the tests are chosen against
    // this step.
    static constexpr float kFrame = 0.1f;

    RideTest() {
        // Set up first, over the temporary folder that Write also fills, so assets written later
        // are found under the same root.
        pools = engine_test::MakeParkFramework(folder.path());
        // Returned effects are parked under this node while they wait in the pool.
        poolNode = engine::SceneObject::Create("PoolNode");
        touristsNode = engine::SceneObject::Create("Tourists");
        for (const char* effect : {"1/Other/Effect/curvesmoke", "1/Other/Effect/jumpsmoke", "1/Other/Effect/biketrails01",
                                   "1/Other/Effect/flysmoke", "2/Other/Effect/Wingsuitingline"})
            Write(std::string("Assets/_Project_Assets/Prefabs/") + effect + ".prefab", R"({"$type": "Prefab", "name": "Effect"})");
        Write(std::string("Assets/_Project_Assets/Prefabs/") + Ridgefell::RideManager::PARACHUTEPATH + ".prefab",
              R"({"$type": "Prefab", "name": "Parachute", "components": [{"type": "engine::Animator"}]})");

        auto rideObject = engine::SceneObject::Create("Ride");
        fall = rideObject->AddComponent<RecordingFall>();
        auto receiver = rideObject->AddComponent<engine::SignalReceiver>();
        // Each signal calls the method of the same name, so a timeline's signal string selects the
        // manager's method directly.
        for (const char* signal : {"ShowRidingLevel", "GainMoney", "ShowResult", "ShowClickCircle", "SlowDown",
                                   "ShowWingsuitingEffect", "ShowWingsuitingline", "ShowParachute", "GuidePlay", "GuideBideStoreFall"})
            receiver->AddReaction({signal, {signal}});
        receiver->AddReaction({"Fall", {"Fall"}});
        people = Node(rideObject->transform(), "people");
        people->sceneObject().AddComponent<engine::Animator>();
        ride = rideObject->AddComponent<Ridgefell::RideManager>();
        // Needs touristsNode, which becomes the tourist's parent and is where an ordinary ride end
        // puts the tourist back.
        MakeTourist();
        Ridgefell::TSBridge::CircleFunc = [this](Ridgefell::CircleParam circle) {
            calls.push_back("circle " + std::to_string(static_cast<int>(circle.Type)));
            return engine::Handle<engine::SceneObject>();
        };
    }
    // The bridge function is static and its lambda holds this fixture, so it must not outlive the
    // test.
    ~RideTest() override { Ridgefell::TSBridge::CircleFunc = nullptr; }

    // Maps an asset path to a file by adding .json, so Assets/Rides/Track1.playable becomes
    // Track1.playable.json in that folder. An existing file is overwritten, and the temporary
    // stream closes at the end of its statement, so the text is on disk before any load.
    void Write(const std::string& assetPath, const std::string& text) const {
        const auto file = folder.path() / (assetPath + ".json");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    // A fragment timeline on the ride slots: marker, people, tourist, signals, bike, curve smoke,
    // jump smoke, bike again.
    std::string Fragment(const std::string& name, double duration, std::vector<Signal> signals) {
        // The separator goes before every emitter but the first, so an empty signal list gives a
        // valid empty array.
        std::string emitters;
        for (const auto& signal : signals)
            emitters += std::string(emitters.empty() ? "" : ", ") + R"({"time": )" + std::to_string(signal.time) +
                        R"(, "signal": ")" + signal.name + "\"}";
        const std::string path = "Assets/Rides/" + name + ".playable";
        // The order of the outputs is the contract, as the ride binds by index: 3 is the signal
        // receiver, 5 the curve smoke and 6 the jump smoke. Names go in unescaped and must not
        // contain quotes.
        Write(path, R"({"$type": "TimelineAsset", "name": ")" + name + R"(", "duration": )" + std::to_string(duration) +
                        R"(, "outputs": [{"kind": "marker"}, {"kind": "animation"}, {"kind": "animation"},
                         {"kind": "signal", "emitters": [)" + emitters + R"(]}, {"kind": "animation"},
                         {"kind": "activation", "clips": [{"start": 0, "duration": 0.5}]}, {"kind": "activation"},
                         {"kind": "animation"}]})");
        return path;
    }

    // Builds the tourist with the bike on the carry node; a bike ride moves it to the seat and
    // back. The node names matter, since tests and ride code look children up by them.
    void MakeTourist() {
        touristObject = engine::SceneObject::Create("Tourist");
        touristObject->transform().SetParent(&touristsNode->transform(), false);
        touristObject->AddComponent<engine::Animator>();
        grips = touristObject->AddComponent<Ridgefell::TouristAniamtor>();
        auto root = Node(touristObject->transform(), "Root");
        carry = Node(*root, "MountainBikeModel");
        seat = Node(*root, "BikeRidePos");
        Node(*root, "Effect");
        bike = Node(*carry, "Bike");
        bike->sceneObject().AddComponent<engine::Animator>();
        fork = Node(*bike, "Fork_Allmountain");
        auto effects = Node(*bike, "Effect");
        // Spawned effects are attached below these anchors.
        for (const char* anchor : {"curvesmoke", "jumpsmoke", "ston"}) Node(*effects, anchor);
        for (const char* grip : {"Front", "Back"}) Node(*bike, grip)->sceneObject().AddComponent<Ridgefell::TouristIkPoint>();
    }

    // The returned pointer does not own anything and is valid only as long as the scene object
    // lives. The child keeps its local pose instead of its world pose.
    static engine::Transform* Node(engine::Transform& parent, const char* name) {
        auto child = engine::SceneObject::Create(name);
        child->transform().SetParent(&parent, false);
        return &child->transform();
    }

    // A ride with every script callback recording into `calls`.
    void StartRide(float speed = 1.0f) {
        ride->StartRide(
            touristObject, speed, [this](std::string now, std::string next) { calls.push_back("level " + now + ">" + next); },
            [this](std::string name) { calls.push_back("money " + name); },
            [this](std::string name) {
                calls.push_back("fallinfo " + name);
                // A fragment without an entry yields null, which means no fall. The request is
                // logged before the lookup, so it shows up either way.
                const auto found = fallInfos.find(name);
                return found == fallInfos.end() ? nullptr : found->second;
            },
            [this](std::string name) { calls.push_back("result " + name); }, RecordFinish());
    }
    // The number passed on is the fall type that ended the chain, 0 when there was no fall.
    Ridgefell::RideManager::FinishAction RecordFinish() {
        return [this](int type) { calls.push_back("finish " + std::to_string(type)); };
    }
    void FramesFor(float seconds) {
        // Rounds up to whole frames, so 0.25 s takes three. The small margin keeps rounding in the
        // repeated float additions from adding a frame when the sum ends just below the target.
        for (float run = 0; run < seconds - 1e-4f; run += kFrame) driver.Step(kFrame);
    }
    // The ride's timeline player: present from a start to the ride end.
    engine::Handle<engine::TimelinePlayer> player() const {
        return ride->sceneObject().GetComponent<engine::TimelinePlayer>();
    }
    Calls TakeCalls() { return std::exchange(calls, {}); }
    static std::shared_ptr<Ridgefell::FallInfo> Info(int type) {
        auto info = std::make_shared<Ridgefell::FallInfo>();
        info->Type = type;
        return info;
    }
    // Counts objects in use, not those waiting in the pool. The pool itself can be absent, for
    // instance after a scene change, and then nothing is lent.
    int LentEffects() const {
        const auto pool = pools->GetObjectPool<Ridgefell::PooledSceneObject>();
        return pool ? pool->SpawnedCount() : 0;
    }

    // Declared first, so it exists before the constructor body writes to it and is destroyed after
    // the handles below.
    testing_support::TempFolder folder;
    engine::Handle<framework::ObjectPoolComponent> pools;
    engine::Handle<engine::SceneObject> poolNode, touristsNode, touristObject;
    engine::Handle<RecordingFall> fall;
    engine::Handle<Ridgefell::RideManager> ride;
    engine::Handle<Ridgefell::TouristAniamtor> grips;
    engine::Transform *people = nullptr, *carry = nullptr, *seat = nullptr, *bike = nullptr, *fork = nullptr;
    // Keyed by fragment name; fill it before the fragment in question starts.
    std::map<std::string, std::shared_ptr<Ridgefell::FallInfo>> fallInfos;
    Calls calls;
};

}  // namespace ride_test
