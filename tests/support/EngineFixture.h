/*
 * Lets a test attach Recorder components, step the engine with the driver and compare the order of
 * lifecycle callbacks. The fixture owns the journal, each Recorder appends "label:event" lines to
 * it by reference, and TakeJournal hands them over and leaves it empty. The engine is reset before
 * the driver is built and again when the fixture goes.
 */
#pragma once
// A fresh engine for each test, a frame driver on a manual clock, and a component that
// records its lifecycle callbacks into a shared journal.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Lifetime.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

namespace engine_test {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
    int updates = 0;
    int fixedUpdates = 0;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted but not noted, so fixed steps do not appear in journal comparisons.
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override {
        ++updates;
        Note("Update");
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* event) { journal_.push_back(label_ + ":" + event); }
    Journal& journal_;
    std::string label_;
};

class EngineTest : public ::testing::Test {
protected:
    // Runs before the members are destroyed, so a Recorder that notes its end during the reset
    // still writes to a live journal.
    ~EngineTest() override { engine::ResetEngine(); }

    engine::Handle<Recorder> AddRecorder(const std::string& objectName, const std::string& label) {
        return engine::SceneObject::Create(objectName)->AddComponent<Recorder>(journal, label);
    }
    // The journal since the last call.
    Journal TakeJournal() { return std::exchange(journal, {}); }

private:
    // Members are built in declaration order, so this one must stay above driver.
    struct Reset {
        Reset() { engine::ResetEngine(); }
    } reset_;

protected:
    engine::FrameDriver driver;
    Journal journal;
};

}  // namespace engine_test
