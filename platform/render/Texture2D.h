#pragma once
// A 2D texture held in memory: width × height pixels addressed by column and row from (0, 0) at
// the lower left, in 32-bit RGBA or 24-bit RGB (alpha reads as 1), with or without a mipmap
// chain. The headless engine keeps no GPU copy, so a change is visible to reads at once. Reads
// outside the texture clamp to its edge; writes outside it are ignored. Main thread.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Color32.h"

namespace engine {

enum class TextureFormat { RGBA32, RGB24 };

class Texture2D {
public:
    // A texture of that size (negative sizes count as 0), every pixel transparent black.
    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipChain = true);

    int width() const { return width_; }
    int height() const { return height_; }
    TextureFormat format() const { return format_; }
    // 1 without a mipmap chain; otherwise one level per halving down to 1 × 1.
    int mipmapCount() const;

    Color GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const Color& color);
    // Bilinear between the four nearest pixel centres at (u × width − 0.5, v × height − 0.5).
    Color GetPixelBilinear(float u, float v) const;

    // PNG bytes (8-bit RGBA, or RGB for RGB24), top row first as image files store them.
    std::string EncodeToPNG() const;
    // Baseline JPEG bytes at `quality` (1 to 100), alpha dropped.
    std::string EncodeToJPG(int quality = 75) const;

private:
    Color32 Clamped(int x, int y) const;

    int width_;
    int height_;
    TextureFormat format_;
    bool mipChain_;
    std::vector<Color32> pixels_;  // row by row from the bottom
};

}  // namespace engine
