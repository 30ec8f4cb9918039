#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StaticWrap/BindingRegistry.h"
#include "app/GameRun.h"
#include "persistence/prefs/VoPrefs.h"
#include "platform/engine/Application.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
#include "platform/script/ScriptEnv.h"
#include "tests/support/TempFolder.h"

namespace {

class GameRunTest : public ::testing::Test {
protected:
    GameRunTest() {
        engine::Log::SetEcho(false);
        engine::ResetEngine();
        const char* source = std::getenv("RIDGEFELL_SOURCE_DIR");
        options.gameFolder = (std::filesystem::path(source ? source : ".") / "game").string();
        options.dataFolder = folder.File("persistent");
        options.frames = 3;
    }
    ~GameRunTest() override {
        script::ScriptEnv::SetCreationHook(nullptr);
        engine::ResetEngine();
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
    app::AppOptions options;
};

// The real start-up on the built application package: the base archive is unpacked, there is no
// remote configuration (so no update), and the scripts run the park until they ask to quit.
TEST_F(GameRunTest, TheSampleGameStartsFromItsBaseArchive) {
    StaticWrap::BindingRegistry::InstallCreationHook();
    options.gameFolder = RIDGEFELL_PACKAGE_DIR;
    options.frames = 0;
    EXPECT_EQ(app::RunGame(options), 0) << engine::Application::FailureReason();
    const auto errors = log.Messages(engine::LogLevel::Error);
    std::vector<std::string> banners;
    for (const auto& message : errors)
        if (message.starts_with("---------------- ")) banners.push_back(message);
    EXPECT_EQ(banners, (std::vector<std::string>{"---------------- ProcedureLaunch ................",
                                                  "---------------- ProcedureUnzipBaseFile ................",
                                                  "---------------- ProcedureInitResources ................",
                                                  "---------------- ProcedureLaunchTsEnv ................",
                                                  "---------------- TS Env Destroy ................"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loading: unpack 100%"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("persistent/ResourceVersion.dat")));
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("park.staffWalks"), 1);
}

TEST_F(GameRunTest, EditorResourceModeRunsTheSampleScriptsUntilTheyAskToQuit) {
    StaticWrap::BindingRegistry::InstallCreationHook();
    options.editorResourceMode = true;
    options.frames = 0;
    EXPECT_EQ(app::RunGame(options), 0);
    // The cloud save's scene-loaded lines (the launch scene, then the park scene that the scripts
    // load), the two procedures' banners, the centre strike's one line for its flight (the
    // seconds it flew) and the environment's teardown; no script error.
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 6u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[2], "---------------- ProcedureLaunchTsEnv ................");
    EXPECT_EQ(errors[3], "OnSceneLoaded ..........................................Park");
    EXPECT_EQ(errors[4], "testTimer          1.7166657");
    EXPECT_EQ(errors[5], "---------------- TS Env Destroy ................");
    // The scripts opened and closed the park's panel and loaded and released an asset by path.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loaders: panel ParkInfo open: Ridgefell Bike Park (EN)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loaders: panel ParkInfo closed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "loaders: asset Assets/_Project_Assets/Configs/DefaultDictionary.txt loaded"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "New safe area applied to UIAdapter"));
    // The scripts asked the sample scene's (absent) local save service for the last upload.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WebRequest to http://127.0.0.1:8765/v1/get_info failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ridgefell: ran 361 frames"));
    // The tutorial's closing dialog typed its line until the first tap finished it; the next tap
    // closed it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "tutorial: dialog typing finished by a tap after 10 characters"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "dialog closed (10 of 51 characters typed at the first tap)"));
    // Without the player's gesture the advert's ring fills and nothing presses its button.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "advert ring 100% idle, presses 0 (none), refused 0, releases 0, "
                                                     "click particles never played"));
    // The park scene ran beside the launch scene: its staff member walked to the bench and back.
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("park.staffWalks"), 1);
    // A tourist rode the sample track once: every fragment's riding level and the last fragment's
    // result. Halfway through the third fragment the tourist fell off the bike (the fall's finish,
    // and that fragment pays nothing), was rescued, picked the bike up and rode on to the finish.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "ride 4 levels, 3 payouts, result Track104, finish 1/0, falls 1, rescues 1"));
    // Three riders raced their lanes of six fragments to the end; the area skill had slowed the
    // two riders beside the player before the start, the physics strike launched its crate, and
    // both curved strikes brought their test riders back.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info,
                             "race 3/3 finished, winner Racer1, slowed 2, strike launched, curved strikes landed 2"));
}

TEST_F(GameRunTest, TheSampleGesturePansTheParkCameraTapsTheRideAndLeavesTheGameForAWhile) {
    StaticWrap::BindingRegistry::InstallCreationHook();
    options.editorResourceMode = true;
    options.frames = 0;
    options.inputScript = options.gameFolder + "/input/pan-and-tap.txt";
    EXPECT_EQ(app::RunGame(options), 0);
    // The finger dragged left by about 380 of 1080 pixels: the camera flew about 19 to the right.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "camera at (18.6, -70.0)"));
    // Then the tap on the downhill ride met its collider in the physics world.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "world taps 1 (Downhill)"));
    // The press on the cable-car advert's button, whose ring had filled meanwhile, was taken: the
    // button played its press with its click particles and then its release.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "advert ring 100% idle, presses 1 (button_down, button_up), "
                                                     "refused 0, releases 1, click particles played"));
    // And the player's segmentation heard the application leave and come back.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnLeaveGame"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "OnBackGame"));
}

TEST_F(GameRunTest, AnInputScriptThatDoesNotParseEndsTheRunWithItsLine) {
    const std::string script = folder.File("bad.txt");
    std::ofstream(script) << "0 down 0 10 20\n1 wave 0\n";
    options.inputScript = script;
    EXPECT_EQ(app::RunGame(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "input script line 2"));
}

TEST_F(GameRunTest, AGameFolderWithoutTheLaunchSceneFails) {
    options.gameFolder = folder.File("empty");
    EXPECT_EQ(app::RunGame(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Scenes/Launch.scene"));
}

}  // namespace
