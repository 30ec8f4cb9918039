#pragma once
// A texture that cameras render into. The headless engine draws nothing, so it only keeps the
// size and formats it was made with. Plain object; main thread.

namespace engine {

enum class RenderTextureFormat { ARGB32 };

class RenderTexture {
public:
    // Negative sizes count as 0; `depth` is the depth buffer's bits (0, 16, 24 or 32).
    RenderTexture(int width, int height, int depth, RenderTextureFormat format = RenderTextureFormat::ARGB32)
        : width_(width < 0 ? 0 : width), height_(height < 0 ? 0 : height), depth_(depth), format_(format) {}

    int width() const { return width_; }
    int height() const { return height_; }
    int depth() const { return depth_; }
    RenderTextureFormat format() const { return format_; }

private:
    int width_;
    int height_;
    int depth_;
    RenderTextureFormat format_;
};

}  // namespace engine
