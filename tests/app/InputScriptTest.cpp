#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "app/AppOptions.h"
#include "app/InputScript.h"
#include "platform/engine/EngineReset.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Input.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(InputScriptTest, MalformedLinesFailTheScriptWithTheirLineNumber) {
    struct Case {
        const char* text;
        const char* line;
    };
    const Case cases[] = {{"0 tap 0 1 2", "line 3"}, {"0 down 0 5", "line 3"}, {"-1 up 0", "line 3"},
                          {"0 up 0 9", "line 3"},    {"x down 0 1 2", "line 3"}, {"5 up 0\n4 up 0", "line 4"}};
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
    const int expectedTouches[] = {1, 2, 2, 2, 1};
    for (int frame = 0; frame < 5; ++frame) {
        script->Replay(frame);
        driver.Step(1.0f / 60);
        EXPECT_EQ(engine::Input::touchCount(), expectedTouches[frame]) << frame;
    }
    EXPECT_EQ(engine::Input::GetTouch(0).fingerId, 4);
    engine::ResetEngine();
}

TEST(InputScriptTest, TheOptionNamesTheFileAndAMissingFileIsAnError) {
    std::string error;
    const auto options = app::ParseOptions({"--input", "gestures.txt"}, error);
    ASSERT_TRUE(options);
    EXPECT_EQ(options->inputScript, "gestures.txt");
    testing_support::TempFolder folder;
    EXPECT_FALSE(app::InputScript::Load(folder.File("missing.txt"), error));
    EXPECT_NE(error.find("missing.txt"), std::string::npos) << error;
}

}  // namespace
