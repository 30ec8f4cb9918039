// The first whole-park scenario, run as the game runs headless at its fixed step: a tourist's
// ride behaviour walks it from the track's entrance to the start along the footpath on its spline
// follower, takes its bike, rides the sample track, falls, is rescued, finishes, and the
// behaviour's end puts the tourist back; the scripts' callbacks log each step.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StaticWrap/BindingRegistry.h"
#include "app/GameRun.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(ParkLifeTest, ATouristWalksRidesFallsIsRescuedAndIsPutBackInOrder) {
    engine::Log::SetEcho(false);
    engine::ResetEngine();
    testing_support::TempFolder folder;
    engine::LogCapture log;
    app::AppOptions options;
    const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
    options.gameFolder = (std::filesystem::path(source ? source : ".") / "game").string();
    options.dataFolder = folder.File("persistent");
    options.editorResourceMode = true;
    options.frames = 0;
    StaticWrap::BindingRegistry::InstallCreationHook();

    EXPECT_EQ(app::RunGame(options), 0);

    std::vector<std::string> steps;
    for (const auto& message : log.Messages(engine::LogLevel::Info))
        if (message.rfind("park life: ", 0) == 0) steps.push_back(message.substr(11));
    EXPECT_EQ(steps, (std::vector<std::string>{
                         "Tourist01 walks from the entrance",
                         "reaches the track start",
                         "rides on MountainBike01",
                         "falls on Track103",
                         "ride finish 1",
                         "rescued",
                         "ride finish 0",
                         "reverted to the entrance",
                     }));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "ride 4 levels, 3 payouts, result Track104, finish 1/0, falls 1, rescues 1"));
    script::ScriptEnv::SetCreationHook(nullptr);
    engine::ResetEngine();
}

}  // namespace
