/*
 * Checks the table that maps layer names to numbers and masks, and the listener lists of events.
 * The layer table is shared by the whole process, so both layer tests start with ResetLayers. An
 * event calls its editor listeners ahead of those added in code, and an Invoke under way keeps to
 * the listeners it started with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Event.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Log.h"

using namespace engine;

TEST(LayerMask, BuiltInAndProjectLayers) {
    LayerMask::ResetLayers();
    const std::pair<const char*, int> layers[] = {
        {"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4},
        {"UI", 5}, {"Targetable Object", 8}, {"WorldUI", 9}, {"BigFall", 10},
        {"SmallFall", 11}, {"Challenge", 12}, {"Panel", 13}, {"AdvertButton", 16}, {"Nowhere", -1}, {"", -1},
    };
    for (const auto& [name, layer] : layers) {
        EXPECT_EQ(LayerMask::NameToLayer(name), layer) << name;
        // Names without a layer give -1, which has no name to look up in return.
        if (layer >= 0) {
            EXPECT_EQ(LayerMask::LayerToName(layer), name);
        }
    }
    // An unnamed layer and a number past the last layer, 31, both give an empty name.
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    // The unknown name adds no bit, so the mask is 1 + 32 = 33.
    EXPECT_EQ(LayerMask::GetMask("Default", "UI", "Nowhere"), (1 << 0) | (1 << 5));
    EXPECT_EQ(LayerMask::GetMask(), 0);
}

TEST(LayerMask, ProjectLayersCanBeRedefinedButBuiltInOnesCannot) {
    LayerMask::ResetLayers();
    LayerMask::DefineLayer(31, "Sky");
    EXPECT_EQ(LayerMask::NameToLayer("Sky"), 31);
    // Layer 31 is the sign bit of an int, so the shift is done unsigned and the mask comes out
    // negative.
    EXPECT_EQ(LayerMask::GetMask("Sky"), static_cast<int>(1u << 31));

    LogCapture capture;
    // Layer 5 is built in and 32 is out of range; each call logs one error and changes nothing.
    LayerMask::DefineLayer(5, "NotUI");
    LayerMask::DefineLayer(32, "Beyond");
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    LayerMask::ResetLayers();
    EXPECT_EQ(LayerMask::NameToLayer("Sky"), -1);
}

TEST(Event, EditorListenersFirstThenRuntimeOnesInOrder) {
    std::vector<std::string> calls;
    Event<int> event;
    event.AddListener([&](int v) { calls.push_back("runtime1:" + std::to_string(v)); });
    // Set after the first runtime listener, yet called before it.
    event.SetEditorListeners({[&](int v) { calls.push_back("editor:" + std::to_string(v)); }});
    event.AddListener([&](int v) { calls.push_back("runtime2:" + std::to_string(v)); });
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"editor:7", "runtime1:7", "runtime2:7"}));

    calls.clear();
    // Drops only the runtime listeners; the editor one still answers below.
    event.RemoveAllListeners();
    event.Invoke(1);
    EXPECT_EQ(calls, std::vector<std::string>{"editor:1"});
}

TEST(Event, RemovalByIdTakesEveryRegistrationUnderIt) {
    int calls = 0;
    Event<> event;
    const ListenerId id = ListenerId::New();
    event.AddListener(id, [&] { ++calls; });
    event.AddListener(id, [&] { ++calls; });
    const ListenerId other = event.AddListener([&] { calls += 10; });
    event.Invoke();
    // The two registrations under the shared id add 1 each and the other listener adds 10.
    EXPECT_EQ(calls, 12);
    event.RemoveListener(id);
    event.RemoveListener(other);
    event.Invoke();
    EXPECT_EQ(calls, 12);
    EXPECT_EQ(event.listenerCount(), 0u);
}

TEST(Event, ListenersChangingTheListDuringInvokeTakeEffectNextTime) {
    Event<int> event;
    std::vector<std::string> calls;
    // Declared ahead of the lambda, which captures it by reference and so sees the id assigned
    // before Invoke.
    ListenerId self;
    self = event.AddListener([&](int) {
        calls.push_back("self");
        event.RemoveListener(self);
        event.AddListener([&](int) { calls.push_back("added"); });
    });
    event.AddListener([&](int) { calls.push_back("second"); });
    event.Invoke(0);
    // Removing itself does not make the event skip the next listener, and the added one waits for
    // the next Invoke.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "second"}));
    calls.clear();
    event.Invoke(0);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "added"}));
}
