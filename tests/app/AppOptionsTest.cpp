/*
 * Checks that ParseOptions turns known flags into option values, fills in defaults for absent
 * ones, and answers a bad command line with no options and an error text.
 */
#include <gtest/gtest.h>

#include "app/AppOptions.h"

using app::ParseOptions;

TEST(AppOptions, ReadsFramesDataAndHelp) {
    std::string error;
    auto options = ParseOptions({"--frames", "30", "--data", "/tmp/park", "--game", "/opt/game", "--editor-resource-mode"},
                                error);
    // Stops the test here on a refusal, since the lines below dereference the result.
    ASSERT_TRUE(options);
    EXPECT_EQ(options->frames, 30);
    EXPECT_EQ(options->dataFolder, "/tmp/park");
    EXPECT_EQ(options->gameFolder, "/opt/game");
    EXPECT_TRUE(options->editorResourceMode);
    EXPECT_FALSE(ParseOptions({}, error)->editorResourceMode);
    EXPECT_FALSE(options->help);
    EXPECT_TRUE(ParseOptions({"--help"}, error)->help);
    EXPECT_EQ(ParseOptions({}, error)->frames, 600);
    EXPECT_EQ(ParseOptions({"--fractal-png", "out/fractal.png"}, error)->fractalPicture, "out/fractal.png");
    EXPECT_TRUE(ParseOptions({}, error)->fractalPicture.empty());
}

TEST(AppOptions, RefusesWhatItDoesNotUnderstand) {
    // Covers flags without their value, a negative count, a number with trailing letters and an
    // unknown flag.
    const std::vector<std::vector<std::string>> bad = {
        {"--frames"}, {"--frames", "-1"}, {"--frames", "12x"}, {"--data"}, {"--game"}, {"--fractal-png"}, {"--speed", "2"}};
    for (const auto& arguments : bad) {
        // Fresh for each case, so a message from an earlier one cannot satisfy the check.
        std::string error;
        EXPECT_FALSE(ParseOptions(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}
