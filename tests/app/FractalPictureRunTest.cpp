// The game asked for the Fractal sample's picture writes it as a PNG file and exits; a folder
// that does not exist fails the run with the reason.

#include <gtest/gtest.h>
#include <png.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/app/GameProcess.h"
#include "tests/support/TempFolder.h"

namespace {

TEST(FractalPictureRunTest, WritesAPngOfTheGrownTreeOrSaysWhyNot) {
    testing_support::TempFolder folder;
    const std::string path = folder.File("fractal.png");
    const auto run = app_testing::RunProcess(RIDGEFELL_EXECUTABLE, {"--fractal-png", path});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Fractal picture written to " + path), std::string::npos) << run.output;

    std::ifstream file(path, std::ios::binary);
    const std::string png((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    EXPECT_EQ(image.width, 512u);
    EXPECT_EQ(image.height, 512u);
    image.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    const auto pixel = [&](unsigned x, unsigned y) {  // top row first, as the file stores them
        const png_byte* at = &pixels[(y * image.width + x) * 4];
        return std::vector<int>{at[0], at[1], at[2]};
    };
    EXPECT_NE(pixel(256, 256), pixel(2, 2)) << "the tree covers the middle, the background the corner";

    const auto failed = app_testing::RunProcess(RIDGEFELL_EXECUTABLE, {"--fractal-png", folder.File("none/fractal.png")});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_NE(failed.output.find("Fractal picture not written to"), std::string::npos) << failed.output;
}

}  // namespace
