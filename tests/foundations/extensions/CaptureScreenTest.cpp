// Screen captures read the current render target, the screen or an active render texture,
// into a texture at an offset.

#include <gtest/gtest.h>

#include "foundations/extensions/TextureExtension.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderTexture.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::Color;
using engine::Rect;
using engine::RenderTexture;
using engine::Texture2D;

// A colour that names its pixel.
Color Mark(int x, int y) { return Color(static_cast<float>(x) / 10.0f, static_cast<float>(y) / 10.0f, 0.5f, 1.0f); }

// Red encodes the column and green the row, so a shifted or transposed copy shows up as a wrong
// colour.
void PaintMarks(Texture2D& target) {
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) target.SetPixel(x, y, Mark(x, y));
}

void ExpectPixel(const Texture2D& texture, int x, int y, const Color& expected) {
    // The tolerance of 0.01 is far below the 0.1 step between neighbouring marks, so a capture
    // that is off by one pixel still fails.
    const Color actual = texture.GetPixel(x, y);
    EXPECT_NEAR(actual.r, expected.r, 0.01f) << x << "," << y;
    EXPECT_NEAR(actual.g, expected.g, 0.01f) << x << "," << y;
    EXPECT_NEAR(actual.a, expected.a, 0.01f) << x << "," << y;
}

class CaptureScreenTest : public engine_test::EngineTest {};

TEST_F(CaptureScreenTest, CopiesTheRectangleOfTheScreenToTheOffset) {
    engine::Screen::SetResolution(6, 4);
    // With no render texture active, the current target is the screen itself. It is held by
    // reference, so painting it changes what the capture reads.
    Texture2D& screen = RenderTexture::Current();
    ASSERT_EQ(screen.width(), 6);
    ASSERT_EQ(screen.height(), 4);
    PaintMarks(screen);

    Texture2D shot(4, 4);
    // The rectangle's corner (2, 1) lands on (1, 1), so texture pixel (x, y) holds screen pixel (x
    // + 1, y). Pixels outside the copied block keep their initial transparent black.
    TextureExtension::CaptureScreen(shot, Rect(2.0f, 1.0f, 2.0f, 2.0f), 1, 1);
    ExpectPixel(shot, 1, 1, Mark(2, 1));
    ExpectPixel(shot, 2, 1, Mark(3, 1));
    ExpectPixel(shot, 2, 2, Mark(3, 2));
    ExpectPixel(shot, 0, 0, Color(0, 0, 0, 0));
    ExpectPixel(shot, 3, 3, Color(0, 0, 0, 0));

    // This capture overruns both sides: the source leaves the 6 by 4 screen, and the 2-wide block
    // starts in the texture's last column.
    TextureExtension::CaptureScreen(shot, Rect(5.0f, 3.0f, 2.0f, 2.0f), 3, 0);
    ExpectPixel(shot, 3, 0, Mark(5, 3));
    SCOPED_TRACE("reads past the screen's edge take the edge");
    ExpectPixel(shot, 3, 1, Mark(5, 3));
}

TEST_F(CaptureScreenTest, AnActiveRenderTextureTakesTheScreensPlaceUntilItGoes) {
    engine::Screen::SetResolution(2, 2);
    PaintMarks(RenderTexture::Current());
    Texture2D shot(1, 1);
    {
        // The inner scope ends the target's life while it is still active, so its destruction has
        // to clear the active pointer or later captures would use a dead object.
        RenderTexture offscreen(3, 3);
        offscreen.pixels().SetPixel(1, 1, Color::red);
        RenderTexture::SetActive(&offscreen);
        TextureExtension::CaptureScreen(shot, Rect(1.0f, 1.0f, 1.0f, 1.0f), 0, 0);
        ExpectPixel(shot, 0, 0, Color::red);
    }
    EXPECT_EQ(RenderTexture::active(), nullptr) << "a destroyed target is no longer active";
    // The marks painted earlier are still on the screen, untouched by what happened off it.
    TextureExtension::CaptureScreen(shot, Rect(1.0f, 1.0f, 1.0f, 1.0f), 0, 0);
    ExpectPixel(shot, 0, 0, Mark(1, 1));

    engine::Screen::SetResolution(3, 3);
    TextureExtension::CaptureScreen(shot, Rect(1.0f, 1.0f, 1.0f, 1.0f), 0, 0);
    SCOPED_TRACE("a screen of a new size starts empty");
    ExpectPixel(shot, 0, 0, Color(0, 0, 0, 0));
}

}  // namespace
