/*
 * Builds one rider with its effect anchors and supplies the helpers that turn fragments into a
 * race. A test makes its fragments with Frag, hands them to Start and advances time with Frames;
 * the timelines then fire their signals, and the test reads the outcome from the rider, the
 * directors and the counters. Each finish of the race reaches the fixture through the callback
 * given in Start. The rider's tuning values are static and outlive a test, so the constructor sets
 * them again before it creates the rider.
 */
#pragma once
// A racing rider (animator, "Root/BikeRidePos/Bike/Effect/curvesmoke", "Root/Effect") and
// fragment timelines built in the test: each fragment's object carries its timeline player, a
// signal receiver with the four race reactions and a child "people" with an animator. The
// framework's resource and pool components read the effect templates from a fresh data folder.
// The rider's tuning values are reset for every test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "park/race/Rider.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Application.h"
#include "platform/framework/objectpool/ObjectPoolComponent.h"
#include "platform/timeline/SignalReceiver.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ParkFramework.h"
#include "tests/support/TempFolder.h"

namespace race_test {

// The time is on the fragment's own timeline, so a play rate other than 1 changes when the signal
// fires on the frame clock.
struct Signal {
    double time;
    const char* name;  // BarrierStart, BarrierEnd, BendStart or BendEnd
};

class RaceTest : public engine_test::EngineTest {
protected:
    static constexpr float kFrame = 0.1f;

    RaceTest() {
        pools = engine_test::MakeParkFramework(folder.path());
        engine::SceneObject::Create("PoolNode");
        // The files must be on disk before a race starts, because starting one already borrows the
        // curve smoke.
        for (const char* effect : {"1/Other/Effect/curvesmoke", "1/Other/Effect/skill/Buff_Up"}) {
            const auto file = folder.path() / (std::string("Assets/_Project_Assets/Prefabs/") + effect + ".prefab.json");
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file) << R"({"$type": "Prefab", "name": "Effect"})";
        }
        Ridgefell::Rider::ParamA = Ridgefell::Rider::ParamB = Ridgefell::Rider::ParamC = 0.0f;
        // With 0 here each play rate would be pressed down to ParamE; 100 lies far above the rates
        // used, so tests see the unbounded result.
        Ridgefell::Rider::ParamD = 100.0f;
        Ridgefell::Rider::ParamE = 0.0f;
        Ridgefell::Rider::StandardSpeed = 1.0f;
        Ridgefell::Rider::SpeedMultiplier = 1.0f;

        riderObject = engine::SceneObject::Create("Racer");
        riderObject->AddComponent<engine::Animator>();
        auto* root = Node(riderObject->transform(), "Root");
        auto* bike = Node(*Node(*root, "BikeRidePos"), "Bike");
        smokeAnchor = Node(*Node(*bike, "Effect"), "curvesmoke");
        buffAnchor = Node(*root, "Effect");
        // Added last, when the animator and the node tree it works with are in place.
        rider = riderObject->AddComponent<Ridgefell::Rider>();
        // Round numbers keep the expected values easy to follow: a technique of 3 and an F of 1,
        // for example, give a bend factor of 3 / 4.
        rider->BaseMaxSpeed = 10.0f;
        rider->BaseAcceleration = 1.0f;
        rider->BaseTechnique = 3.0f;
        rider->F = 1.0f;
    }
    // Passing false keeps the local pose, so a new node sits at its parent's origin. The scene
    // holds the object, so the returned pointer outlives the local handle.
    static engine::Transform* Node(engine::Transform& parent, const char* name) {
        auto child = engine::SceneObject::Create(name);
        child->transform().SetParent(&parent, false);
        return &child->transform();
    }

    // A fragment of that type whose timeline runs `duration` seconds and fires the signals.
    std::shared_ptr<Ridgefell::TrackFrag> Frag(const std::string& type, float value, double duration,
                                               std::vector<Signal> signals = {}) {
        auto object = engine::SceneObject::Create("Track" + std::to_string(++fragCount));
        Node(object->transform(), "people")->sceneObject().AddComponent<engine::Animator>();
        auto receiver = object->AddComponent<engine::SignalReceiver>();
        for (const char* name : {"BarrierStart", "BarrierEnd", "BendStart", "BendEnd"}) receiver->AddReaction({name, {}});
        engine::TimelineOutput signalOutput{"Signals", engine::TimelineOutputKind::Signal, {}, {}};
        // Emitters are matched to the receiver's reactions by name, so a misspelt signal would
        // have no reaction to run.
        for (const auto& signal : signals) signalOutput.emitters.push_back({signal.time, signal.name});
        // The order is part of the setup: output 1 is bound to the "people" animator and output 2
        // to the rider's, and tests read the bindings by these indexes.
        std::vector<engine::TimelineOutput> outputs{
            {"Markers", engine::TimelineOutputKind::Marker, {}, {}},
            {"People", engine::TimelineOutputKind::Animation, {}, {}},
            {"Rider", engine::TimelineOutputKind::Animation, {}, {}},
            {"Smoke", engine::TimelineOutputKind::Activation, {}, {}},
            std::move(signalOutput)};
        auto player = object->AddComponent<engine::TimelinePlayer>();
        player->SetPlayableAsset(std::make_shared<engine::TimelineAsset>("Track", duration, std::move(outputs)));
        auto frag = std::make_shared<Ridgefell::TrackFrag>();
        frag->Type = type;
        frag->Value = value;
        frag->Director = player;
        return frag;
    }

    // The callback captures the fixture and counts, which lets tests tell one finish from two.
    void Start(std::vector<std::shared_ptr<Ridgefell::TrackFrag>> frags) {
        rider->StartRace(std::move(frags), [this] { ++finishes; });
    }
    void Frames(int count) {
        for (int frame = 0; frame < count; ++frame) driver.Step(kFrame);
    }
    static std::shared_ptr<Ridgefell::AttributeAddition> Addition(const char* name, Ridgefell::AttributeType type,
                                                                  float value) {
        return std::make_shared<Ridgefell::AttributeAddition>(name, type, value);
    }
    std::vector<std::string> AdditionNames() const {
        std::vector<std::string> names;
        for (const auto& addition : rider->Additions()) names.push_back(addition->Name);
        return names;
    }
    // The pool may not exist while no effect has been requested; that counts as none lent.
    int LentEffects() const {
        const auto pool = pools->GetObjectPool<Ridgefell::PooledSceneObject>();
        return pool ? pool->SpawnedCount() : 0;
    }

    // Declared first, so the folder exists before the constructor body fills it and is destroyed
    // after the other members here.
    testing_support::TempFolder folder;
    engine::Handle<framework::ObjectPoolComponent> pools;
    engine::Handle<engine::SceneObject> riderObject;
    engine::Handle<Ridgefell::Rider> rider;
    engine::Transform *smokeAnchor = nullptr, *buffAnchor = nullptr;
    int fragCount = 0;
    int finishes = 0;
};

}  // namespace race_test
