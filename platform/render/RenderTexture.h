#pragma once
// Where drawing lands in the headless engine: the pixels of a render target. The screen is
// one, sized as Screen says (made anew, transparent black, whenever that size changes); a
// render texture made active takes the screen's place until it is deactivated or destroyed.
// Nothing draws by itself: whoever paints writes into Current(). Main thread.

#include "platform/engine/math/Rect.h"
#include "platform/render/Texture2D.h"

namespace engine {

class RenderTexture {
public:
    // `depth` is the depth buffer's bits (0, 16, 24 or 32); the headless engine keeps it only.
    RenderTexture(int width, int height, int depth = 0);
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;
    // Deactivates itself when it is the active target.
    ~RenderTexture();

    Texture2D& pixels() { return pixels_; }
    int width() const { return pixels_.width(); }
    int height() const { return pixels_.height(); }
    int depth() const { return depth_; }

    // Null while the screen is the target.
    static RenderTexture* active();
    static void SetActive(RenderTexture* target);
    // The pixels of the current target.
    static Texture2D& Current();

private:
    Texture2D pixels_;
    int depth_;
};

// Copies the pixels inside `from` (whole pixels from the lower left, the rectangle's corner
// truncated) of the current render target into `destination` from (`toX`, `toY`) on. Pixels of
// the rectangle outside the target read as its nearest edge; those that fall outside
// `destination` are dropped.
void ReadPixels(Texture2D& destination, const Rect& from, int toX, int toY);

}  // namespace engine
