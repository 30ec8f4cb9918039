/*
 * Renders a fractal tree as flat coloured squares seen along the z axis and saves the picture as a
 * PNG. Write sets the screen size, creates the tree, steps frames until it has grown, paints it
 * into the current render target and captures that into a texture for saving. The order matters:
 * painting earlier would show a partial tree, and capturing earlier would miss the paint.
 */
#include "foundations/samples/FractalPicture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "foundations/extensions/TextureExtension.h"
#include "foundations/samples/Fractal.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/render/RenderTexture.h"

namespace FractalPicture {

namespace {

const engine::Color kBackground(0.08f, 0.09f, 0.12f);
// By level: the root, then each half-size generation.
const std::array<engine::Color, 4> kLevelColors{engine::Color(0.93f, 0.46f, 0.18f), engine::Color(0.96f, 0.78f, 0.25f),
                                                 engine::Color(0.36f, 0.74f, 0.44f), engine::Color(0.30f, 0.56f, 0.86f)};
constexpr float kMargin = 0.05f;  // of each side
// Frames for a tree of depth 4 to grow: each level starts one frame after its parent.
constexpr int kGrowFrames = 5;

// Centre and side length in world units; the z of the centre serves only to order the painting.
struct Square {
    engine::Vector3 center;
    float size;
};

}  // namespace

void Paint(const engine::Transform& root) {
    std::vector<Square> squares;
    // The bounds start inside out, so the first square replaces all four.
    float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
    float bottom = left, top = right;
    for (const auto& fractal : root.sceneObject().GetComponentsInChildren<Fractal>()) {
        const Square square{fractal->transform().position(), fractal->transform().lossyScale().x};
        squares.push_back(square);
        left = std::min(left, square.center.x - square.size / 2);
        right = std::max(right, square.center.x + square.size / 2);
        bottom = std::min(bottom, square.center.y - square.size / 2);
        top = std::max(top, square.center.y + square.size / 2);
    }
    engine::Texture2D& target = engine::RenderTexture::Current();
    for (int y = 0; y < target.height(); ++y)
        for (int x = 0; x < target.width(); ++x) target.SetPixel(x, y, kBackground);
    // With no squares the bounds are still inside out and the scale below would be meaningless, so
    // the picture stays plain background.
    if (squares.empty()) return;

    const float width = static_cast<float>(target.width());
    const float height = static_cast<float>(target.height());
    // The smaller ratio fits both directions without distortion. On a 1000 by 1000 target, bounds
    // 2 wide and 3 high give 900 / 2 = 450 and 900 / 3 = 300, so 300 pixels per unit is used.
    const float scale = std::min(width * (1 - 2 * kMargin) / (right - left), height * (1 - 2 * kMargin) / (top - bottom));
    // Puts the middle of the bounds at the middle of the target.
    const float originX = width / 2 - scale * (left + right) / 2;
    const float originY = height / 2 - scale * (bottom + top) / 2;
    // Farther (greater z) first, so that nearer squares cover them.
    std::stable_sort(squares.begin(), squares.end(),
                     [](const Square& a, const Square& b) { return a.center.z > b.center.z; });
    for (const Square& square : squares) {
        // Each halving adds one level: size 1 gives 0, 0.5 gives 1 and 0.125 gives 3. Rounding
        // absorbs small errors in the accumulated scale, and clamping keeps the colour index in
        // range for other sizes.
        const int level = std::clamp(static_cast<int>(std::lround(-std::log2(square.size))), 0,
                                     static_cast<int>(kLevelColors.size()) - 1);
        const float half = scale * square.size / 2;
        const float x = originX + scale * square.center.x;
        const float y = originY + scale * square.center.y;
        // Pixels touched only in part are filled too: edges at 10.2 and 12.6 cover rows 10, 11 and
        // 12. The margin keeps these ranges inside the target.
        for (int row = static_cast<int>(std::floor(y - half)); row < static_cast<int>(std::ceil(y + half)); ++row)
            for (int column = static_cast<int>(std::floor(x - half)); column < static_cast<int>(std::ceil(x + half));
                 ++column)
                target.SetPixel(column, row, kLevelColors[static_cast<std::size_t>(level)]);
    }
}

bool Write(const std::string& path, int size) {
    // Matches the size of the texture captured below, so the capture rectangle covers the whole
    // screen.
    engine::Screen::SetResolution(size, size);
    auto tree = engine::SceneObject::Create("Fractal");
    tree->AddComponent<Fractal>();
    engine::FrameDriver driver;
    for (int frame = 0; frame < kGrowFrames; ++frame) driver.Step(1.0f / 60.0f);
    Paint(tree->transform());
    engine::Texture2D shot(size, size);
    TextureExtension::CaptureScreen(shot, engine::Rect(0.0f, 0.0f, static_cast<float>(size), static_cast<float>(size)), 0,
                                    0);
    // Only a failure to save turns into a logged error and false; exceptions from the earlier
    // steps reach the caller.
    try {
        TextureExtension::SaveToPNG(shot, path);
    } catch (const std::exception& error) {
        engine::Log::Error("Fractal picture not written to " + path + ": " + error.what());
        return false;
    }
    engine::Log::Info("Fractal picture written to " + path);
    return true;
}

}  // namespace FractalPicture
