#pragma once
// The sample park scene (game/Assets/Scenes/Park.scene) loaded from a fresh copy, with a frame
// driver stepping 1/30 s frames, and the staff member's components at hand.

#include <gtest/gtest.h>

#include "park/navigation/NavMove.h"
#include "park/navigation/Server.h"
#include "park/scene/ParkSceneTypes.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Transform.h"
#include "platform/framework/scenefile/SceneFile.h"
#include "platform/navigation/NavWorld.h"
#include "tests/support/GameCopy.h"
#include "tests/support/MathAssertions.h"

namespace park_testing {

inline constexpr float kFrame = 1.0f / 30;

class ParkFixture : public ::testing::Test {
protected:
    ParkFixture() {
        testing_support::UseGameCopy(folder, {testing_support::kParkGroundAsset, testing_support::kParkSceneAsset});
        Ridgefell::RegisterParkSceneTypes();
        framework::SceneFile::Load(testing_support::kParkSceneAsset);
        staff = engine::SceneObject::Find("Staff");
        navMove = staff->GetComponent<Ridgefell::NavMove>();
        driver.Step(kFrame);
    }
    ~ParkFixture() override {
        engine::ResetEngine();
        engine::Log::SetEcho(true);
    }

    engine::Vector3 position() const { return staff->transform().position(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) driver.Step(kFrame);
    }
    // Frames until `done` holds (checked before each frame) or `seconds` ran out; the frames run.
    template <class Done>
    int FramesUntil(Done done, float seconds) {
        int frames = 0;
        while (!done() && frames < seconds / kFrame) {
            driver.Step(kFrame);
            ++frames;
        }
        return frames;
    }

    // Before the driver, which restarts the time facts on its own clock.
    struct FreshEngine {
        FreshEngine() {
            engine::ResetEngine();
            engine::Log::SetEcho(false);
        }
    } fresh;
    testing_support::TempFolder folder;
    engine::FrameDriver driver;
    engine::Handle<engine::SceneObject> staff;
    engine::Handle<Ridgefell::NavMove> navMove;
};

}  // namespace park_testing
