/*
 * Checks how a traffic relay connects vehicles to a timeline and reports the end of a ride. Output
 * 0 belongs to the markers, so value i goes to output i + 1, and child slot i shows its vehicle
 * only if there is such a value. The tests build a timeline and a row of slots, bind a list of
 * values, then look at bindings, visibility and callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/timeline/TimelineAsset.h"
#include "platform/timeline/TimelinePlayer.h"
#include "services/adverts/PopAdTraffic.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Handle;
using engine::SceneObject;

// Builds the two sides that the relay joins, a timeline player and child slots, with their sizes
// chosen separately so that either can run out first.
class AdvertRelaysTest : public engine_test::EngineTest {
protected:
    // A traffic timeline of `outputs` outputs (output 0 the markers) on its own object.
    static Handle<engine::TimelinePlayer> MakeTraffic(int outputs) {
        std::vector<engine::TimelineOutput> tracks(static_cast<std::size_t>(outputs));
        // Starts at 1 so that output 0 keeps its default kind, the markers, and the rest become
        // animation tracks.
        for (std::size_t i = 1; i < tracks.size(); ++i) tracks[i].kind = engine::TimelineOutputKind::Animation;
        auto player = SceneObject::Create("Traffic")->AddComponent<engine::TimelinePlayer>();
        player->SetPlayableAsset(std::make_shared<engine::TimelineAsset>("Traffic", 10.0, std::move(tracks)));
        return player;
    }
    // `count` child slots under the relay, each with one vehicle child.
    static std::vector<Handle<SceneObject>> AddSlots(SceneObject& relay, int count) {
        std::vector<Handle<SceneObject>> vehicles;
        for (int i = 0; i < count; ++i) {
            auto slot = SceneObject::Create("Slot");
            slot->transform().SetParent(&relay.transform());
            auto vehicle = SceneObject::Create("Vehicle");
            vehicle->transform().SetParent(&slot->transform());
            // Returned in slot order, so vehicles[i] is the child of slot i and can be compared
            // with value i.
            vehicles.push_back(vehicle);
        }
        return vehicles;
    }
};

TEST_F(AdvertRelaysTest, TrafficBindsOneValuePerOutputAfterTheMarkersAndHidesTheSpareSlots) {
    auto relayObject = SceneObject::Create("PopAdTraffic");
    auto relay = relayObject->AddComponent<Ridgefell::PopAdTraffic>();
    const auto vehicles = AddSlots(*relayObject, 4);
    // Five outputs are the markers and four tracks. With two values, outputs 1 and 2 are bound, 3
    // and 4 stay empty, and the vehicles in slots 2 and 3 are hidden.
    const auto player = MakeTraffic(5);
    const std::vector<Handle<SceneObject>> values{SceneObject::Create("Car"), SceneObject::Create("Bus")};

    relay->SetBinding(player, values);
    EXPECT_FALSE(player->GetGenericBinding(0));
    EXPECT_TRUE(player->GetGenericBinding(1) == values[0]);
    EXPECT_TRUE(player->GetGenericBinding(2) == values[1]);
    EXPECT_FALSE(player->GetGenericBinding(3));
    EXPECT_FALSE(player->GetGenericBinding(4));
    const std::vector<bool> shown{vehicles[0]->activeSelf(), vehicles[1]->activeSelf(), vehicles[2]->activeSelf(),
                                  vehicles[3]->activeSelf()};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false, false}));

    std::vector<int> ended;
    relay->RideEndAction = [&](int index) { ended.push_back(index); };
    // Takes the value's index, not the output's: ending ride 1 clears output 2, leaves output 1
    // bound and reports 1.
    relay->RideEnd(1);
    EXPECT_FALSE(player->GetGenericBinding(2));
    EXPECT_TRUE(player->GetGenericBinding(1) == values[0]);
    relay->RideEnd(2);  // never bound: nothing
    relay->RideEnd(-1);
    // Only the bound index reached the callback; 2 and -1 were ignored without an error.
    EXPECT_EQ(ended, std::vector<int>{1});
}

TEST_F(AdvertRelaysTest, TrafficStopsWhenTheSlotsRunOutAndSlotsWithoutAVehicleAreSkipped) {
    auto relayObject = SceneObject::Create("PopAdTraffic");
    auto relay = relayObject->AddComponent<Ridgefell::PopAdTraffic>();
    const auto vehicles = AddSlots(*relayObject, 2);
    // This third slot has no child, so the relay must pass over it and not reach for a vehicle.
    SceneObject::Create("EmptySlot")->transform().SetParent(&relayObject->transform());
    // Seven tracks after the markers against three slots, so the outputs outlast the slots. With
    // one value, outputs 2 to 7 stay unbound.
    const auto player = MakeTraffic(8);

    relay->SetBinding(player, {SceneObject::Create("Car")});
    EXPECT_TRUE(vehicles[0]->activeSelf());  // slot 0 took the value
    EXPECT_FALSE(vehicles[1]->activeSelf());
    for (int output = 2; output < 8; ++output) EXPECT_FALSE(player->GetGenericBinding(output)) << output;

    // A second binding starts over: the old keys are gone.
    relay->SetBinding(player, {});
    bool called = false;
    relay->RideEndAction = [&](int) { called = true; };
    // Index 0 was bound by the first call, but the empty second binding dropped it, so ending that
    // ride must report nothing.
    relay->RideEnd(0);
    EXPECT_FALSE(called);
}

}  // namespace
