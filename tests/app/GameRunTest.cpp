#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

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

// The procedures after the launch are not built yet: the start-up cannot go on, and the run ends
// as failed at once, long before its frame count (bounded, so that a regression cannot hang).
TEST_F(GameRunTest, TheSampleLaunchSceneRunsTheLaunchProcedureAndHandsOver) {
    options.frames = 600;
    EXPECT_EQ(app::RunGame(options), 1);
    EXPECT_EQ(engine::Application::FailureReason(),
              "the start-up cannot go on: procedure 'Ridgefell::ProcedureUnzipBaseFile' does not exist");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "---------------- ProcedureLaunch ................"));
    // The cloud save's scene-loaded lines (launch and park scenes), the behaviour manager's tree
    // that no pack holds before the update (the resource module's line and the manager's), the
    // banner, the refused hand-over and the failed run.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 7u)
        << ::testing::PrintToString(log.Messages(engine::LogLevel::Error));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "OnSceneLoaded ..........................................Launch"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Ridgefell::ProcedureUnzipBaseFile'"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "加载行为树失败: Assets/_Project_Assets/Behaviors/TouristVisit"));
    EXPECT_TRUE(std::filesystem::exists(folder.File("persistent/savefile_version.txt")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ridgefell: ran 2 frames"));
}

TEST_F(GameRunTest, EditorResourceModeRunsTheSampleScriptsUntilTheyAskToQuit) {
    StaticWrap::BindingRegistry::InstallCreationHook();
    options.editorResourceMode = true;
    options.frames = 0;
    EXPECT_EQ(app::RunGame(options), 0);
    // The cloud save's scene-loaded lines (launch and park scenes), the two procedures' banners
    // and the environment's teardown; no script error.
    const auto errors = log.Messages(engine::LogLevel::Error);
    ASSERT_EQ(errors.size(), 5u) << ::testing::PrintToString(errors);
    EXPECT_EQ(errors[1], "OnSceneLoaded ..........................................Park");
    EXPECT_EQ(errors[3], "---------------- ProcedureLaunchTsEnv ................");
    EXPECT_EQ(errors[4], "---------------- TS Env Destroy ................");
    // The scripts asked the sample scene's (absent) local save service for the last upload.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "WebRequest to http://127.0.0.1:8765/v1/get_info failed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "ridgefell: ran 301 frames"));
    // The park scene ran beside the launch scene: its staff member walked to the bench and back.
    EXPECT_EQ(Ridgefell::VoPrefs::GetInt("park.staffWalks"), 1);
}

TEST_F(GameRunTest, AGameFolderWithoutTheLaunchSceneFails) {
    options.gameFolder = folder.File("empty");
    EXPECT_EQ(app::RunGame(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Scenes/Launch.scene"));
}

}  // namespace
