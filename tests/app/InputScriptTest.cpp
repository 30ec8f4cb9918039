/*
 * Checks scripted touches and pauses at three depths: parsing the text into events, replaying them
 * into the engine, and running the game executable with an input file. A script is parsed once and
 * then replayed with rising frame numbers, each replay coming before the engine's step for that
 * frame. Touches and pause reports go through engine state shared by the whole process, so the
 * tests that replay a script reset the engine at their end.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "app/InputScript.h"
#include "platform/engine/ApplicationPause.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Input.h"
#include "tests/app/GameProcess.h"
#include "tests/support/GameCopy.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(InputScriptTest, MalformedLinesFailTheScriptWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {{"0 tap 0 1 2", "line 3"}, {"0 down 0 5", "line 3"}, {"-1 up 0", "line 3"},
                          {"0 up 0 9", "line 3"},    {"x down 0 1 2", "line 3"}, {"5 up 0\n4 up 0", "line 4"},
                          {"0 pause 0", "line 3"},   {"2 resume\n1 pause", "line 4"}};
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::InputScript::Parse(std::string("# header\n\n") + c.text, error)) << c.text;
        EXPECT_NE(error.find(c.line), std::string::npos) << error;
    }
}

TEST(InputScriptTest, EventsReachTheInputJustBeforeTheirFrame) {
    engine::ResetEngine();
    std::string error;
    auto script = app::InputScript::Parse("0 down 3 10 20\n1 move 3 30 20\n1 down 4 5 5\n3 up 3\n", error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events().size(), 4u);
    engine::FrameDriver driver;
    // Finger 3 lands in frame 0 and finger 4 in frame 1. Finger 3 lifts in frame 3 but still
    // counts there, as an ended touch, and is gone in frame 4.
    const int expectedTouches[] = {1, 2, 2, 2, 1};
    for (int frame = 0; frame < 5; ++frame) {
        script->Replay(frame);
        driver.Step(1.0f / 60);
        EXPECT_EQ(engine::Input::touchCount(), expectedTouches[frame]) << frame;
    }
    // Touches are indexed by position, not by finger: with finger 3 gone, finger 4 moves to index
    // 0.
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 4);
    engine::ResetEngine();
}

TEST(InputScriptTest, PauseAndResumeLinesAreThePlatformsPauseReports) {
    std::string error;
    auto script = app::InputScript::Parse("1 pause\n1 down 0 5 5\n3 resume\n3 pause\n", error);
    ASSERT_TRUE(script) << error;
    std::vector<std::pair<int, bool>> heard;
    // Declared outside the loop because the listener captures it by reference to note the frame of
    // each report. No frame driver is needed: the reports arrive during Replay, in file order even
    // within frame 3.
    int frame = 0;
    const engine::ApplicationPause::Listening listening([&](bool paused) { heard.emplace_back(frame, paused); });
    for (; frame < 5; ++frame) script->Replay(frame);
    EXPECT_EQ(heard, (std::vector<std::pair<int, bool>>{{1, true}, {3, false}, {3, true}}));
    engine::ResetEngine();
}

// The game itself: the player's segmentation hears the application leave and come back.
TEST(InputScriptTest, TheGameHearsPauseAndResumeFromItsInputFile) {
    testing_support::TempFolder folder;
    const std::string script = folder.File("away.txt");
    std::ofstream(script) << "# the player switches to another app and back\n5 pause\n12 resume\n";
    // Twenty frames reach past the resume at frame 12, so both reports fall within the run.
    const auto run = app_testing::RunProcess(
        RIDGEFELL_EXECUTABLE, {"--frames", "20", "--editor-resource-mode", "--data", folder.File("data"), "--game",
                               testing_support::SourceGameFolder().string(), "--input", script});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const auto leave = run.output.find("[warning] OnLeaveGame");
    const auto back = run.output.find("[warning] OnBackGame");
    // Both must be found before they are compared: a missing return would be npos, the largest
    // value, and pass as later.
    ASSERT_NE(leave, std::string::npos) << run.output;
    ASSERT_NE(back, std::string::npos) << run.output;
    EXPECT_LT(leave, back);
    EXPECT_EQ(run.output.find("Sanitizer"), std::string::npos) << run.output;
}

TEST(InputScriptTest, TheOptionNamesTheFileAndAMissingFileIsAnError) {
    std::string error;
    const auto options = app::ParseOptions({"--input", "gestures.txt"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->inputScript, "gestures.txt");
    testing_support::TempFolder folder;
    // A file that cannot be loaded gives no script, and the error has to name it.
    EXPECT_FALSE(app::InputScript::Load(folder.File("missing.txt"), error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

}  // namespace
