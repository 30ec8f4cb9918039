// Rendering modes set on a material, and textures resized, blended and written as image files
// that the image libraries read back.

#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "foundations/extensions/MaterialExtension.h"
#include "foundations/extensions/TextureExtension.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Color;
using engine::Texture2D;

TEST(MaterialExtensionTest, ModesSwitchTagsBlendsKeywordsAndQueue) {
    engine::Material material("Track");
    // One material goes through all the modes in turn, so each mode must also undo what the one
    // before it set.
    MaterialExtension::SetRenderingMode(material, RenderingMode::Cutout);
    EXPECT_EQ(material.GetTag("RenderType"), "TransparentCutout");
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_EQ(material.renderQueue(), 2450);

    MaterialExtension::SetRenderingMode(material, RenderingMode::Transparent);
    EXPECT_EQ(material.GetInt("_SrcBlend"), 1);
    EXPECT_EQ(material.GetInt("_DstBlend"), 10);
    EXPECT_EQ(material.GetInt("_ZWrite"), 0);
    // The cutout keyword has to be switched off here; otherwise both keywords would be enabled at
    // once.
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHATEST_ON"));
    EXPECT_TRUE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));

    MaterialExtension::SetRenderingMode(material, RenderingMode::Opaque);
    EXPECT_EQ(material.GetTag("RenderType"), "");
    EXPECT_FALSE(material.IsKeywordEnabled("_ALPHAPREMULTIPLY_ON"));
    EXPECT_EQ(material.renderQueue(), -1);

    // The cast produces a value that no enumerator has. The queue must stay as the opaque mode
    // left it.
    MaterialExtension::SetRenderingMode(material, static_cast<RenderingMode>(7));
    EXPECT_EQ(material.renderQueue(), -1) << "a value outside the enumeration changes nothing";
}

Texture2D Filled(int width, int height, const Color& color) {
    Texture2D texture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) texture.SetPixel(x, y, color);
    return texture;
}

// Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
// vector, so callers check the size before looking at the content.
std::vector<unsigned char> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(TextureExtensionTest, ScaledSizesRoundHalvesToEven) {
    const Texture2D tex = Filled(10, 10, Color(1.0f, 0.0f, 0.0f));
    struct Case {
        float scale;
        int side;
    } cases[] = {{0.25f, 2}, {0.75f, 8}, {1.0f, 10}};
    // 10 * 0.25 = 2.5 goes down to 2 and 10 * 0.75 = 7.5 goes up to 8, each to the even neighbour.
    // Rounding halves upwards would give 3 for the first.
    for (const auto& c : cases) {
        const Texture2D scaled = TextureExtension::GetScaled(tex, c.scale, c.scale);
        EXPECT_EQ(scaled.width(), c.side) << c.scale;
        EXPECT_EQ(scaled.height(), c.side) << c.scale;
        // The source has a single colour, so any blending between neighbours during scaling cannot
        // change the result.
        EXPECT_EQ(scaled.GetPixel(1, 1), Color(1.0f, 0.0f, 0.0f)) << c.scale;
    }
    // The chain halves down to one pixel: 10, 5, 2, 1, which makes four levels.
    EXPECT_EQ(TextureExtension::GetResized(tex, 10, 10).mipmapCount(), 4) << "a copy, with a full mipmap chain";
}

TEST(TextureExtensionTest, OverlayMovesEachPixelTowardsTheTargetByItsAlpha) {
    Texture2D source = Filled(3, 1, Color(0.0f, 0.0f, 1.0f));
    Texture2D target(3, 1);
    target.SetPixel(0, 0, Color(1.0f, 0.0f, 0.0f, 0.0f));
    target.SetPixel(1, 0, Color(1.0f, 0.0f, 0.0f, 1.0f));
    target.SetPixel(2, 0, Color(1.0f, 1.0f, 1.0f, 1.0f));
    // With an x offset of 1, source pixels 1 and 2 meet target pixels 0 and 1. The white target
    // pixel 2 would fall at x = 3, outside the source, and is dropped.
    TextureExtension::Overlay(source, target, 1, 0);
    EXPECT_EQ(source.GetPixel(0, 0), Color(0.0f, 0.0f, 1.0f)) << "left of the overlay";
    EXPECT_EQ(source.GetPixel(1, 0), Color(0.0f, 0.0f, 1.0f)) << "a transparent target pixel";
    EXPECT_EQ(source.GetPixel(2, 0), Color(1.0f, 0.0f, 0.0f)) << "an opaque target pixel";
}

TEST(TextureExtensionTest, SaveChoosesTheFormatByTheExtension) {
    testing_support::TempFolder folder;
    Texture2D tex = Filled(4, 2, Color(0.0f, 1.0f, 0.0f));
    // Row 0 is the bottom of a texture, so in this two-row image the red pixel is at the top left.
    tex.SetPixel(0, 1, Color(1.0f, 0.0f, 0.0f));
    // JPEG and PNG files each open with a fixed signature, so the first bytes show which encoder
    // ran, whatever the file is called.
    const std::vector<unsigned char> jpegStart{0xFF, 0xD8};
    const std::vector<unsigned char> pngStart{0x89, 'P', 'N', 'G'};
    struct Case {
        const char* name;
        const std::vector<unsigned char>& start;
    } cases[] = {{"shot.JPEG", jpegStart}, {"shot.jpg", jpegStart}, {"shot.jpe", pngStart}, {"shot", pngStart}};
    // The extension is matched without regard to case, and anything other than the two JPEG
    // spellings, including no extension, is written as PNG.
    for (const auto& c : cases) {
        TextureExtension::Save(tex, folder.File(c.name));
        const auto bytes = ReadBytes(folder.path() / c.name);
        // This must stop the test on a short file, because the comparison below reads as many
        // bytes as the signature has.
        ASSERT_GE(bytes.size(), c.start.size()) << c.name;
        EXPECT_TRUE(std::equal(c.start.begin(), c.start.end(), bytes.begin())) << c.name;
    }

    png_image image{};
    // libpng's simplified API requires the version to be set, and the rest of the structure
    // zeroed, before reading begins.
    image.version = PNG_IMAGE_VERSION;
    const auto png = ReadBytes(folder.path() / "shot");
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // The format is chosen after the header is read and before the size is computed, since the
    // buffer size depends on it: 4 * 2 pixels * 4 channels = 32 bytes.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    EXPECT_EQ(image.width, 4u);
    EXPECT_EQ(std::vector<unsigned char>(pixels.begin(), pixels.begin() + 8),
              (std::vector<unsigned char>{255, 0, 0, 255, 0, 255, 0, 255}))
        << "the file's first row is the texture's top row";

    // Saving does not create the missing folder; the failure reaches the caller as an exception.
    EXPECT_THROW(TextureExtension::Save(tex, folder.File("missing/shot.png")), std::system_error);
}

}  // namespace
