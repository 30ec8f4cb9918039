#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/GameRun.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/Log.h"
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
    ~GameRunTest() override { engine::ResetEngine(); }

    testing_support::TempFolder folder;
    engine::LogCapture log;
    app::AppOptions options;
};

TEST_F(GameRunTest, TheSampleLaunchSceneRunsTheLaunchProcedureAndHandsOver) {
    for (const bool editorResourceMode : {false, true}) {
        options.editorResourceMode = editorResourceMode;
        log.Clear();
        EXPECT_EQ(app::RunGame(options), 0);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "---------------- ProcedureLaunch ................"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 2u) << editorResourceMode;  // the banner and the hand-over
        const char* next = editorResourceMode ? "'Ridgefell::ProcedureLaunchTsEnv'" : "'Ridgefell::ProcedureUnzipBaseFile'";
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, next)) << editorResourceMode;
        EXPECT_TRUE(std::filesystem::exists(folder.File("persistent/savefile_version.txt")));
    }
}

TEST_F(GameRunTest, AGameFolderWithoutTheLaunchSceneFails) {
    options.gameFolder = folder.File("empty");
    EXPECT_EQ(app::RunGame(options), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Assets/Scenes/Launch.scene"));
}

}  // namespace
