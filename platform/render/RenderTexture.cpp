/*
 * Resolves the current target on each request: the active render texture if one is set, else a
 * cached screen texture. The active pointer is shared by the whole process and does not own its
 * target, which is why the destructor clears it.
 */
#include "platform/render/RenderTexture.h"

#include <memory>

#include "platform/engine/Screen.h"

namespace engine {

namespace {
// Returns a reference to the pointer itself, so callers can assign the target as well as read it.
RenderTexture*& Active() {
    static RenderTexture* active = nullptr;
    return active;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth)
    : pixels_(width, height, TextureFormat::RGBA32, false), depth_(depth) {}

RenderTexture::~RenderTexture() {
    if (Active() == this) Active() = nullptr;
}

RenderTexture* RenderTexture::active() { return Active(); }

void RenderTexture::SetActive(RenderTexture* target) { Active() = target; }

Texture2D& RenderTexture::Current() {
    if (RenderTexture* target = Active()) return target->pixels();
    static std::unique_ptr<Texture2D> screen;
    // Replacing the screen texture destroys the old one, so a reference from Current() must not be
    // kept across a change of screen size.
    if (!screen || screen->width() != Screen::width() || screen->height() != Screen::height())
        screen = std::make_unique<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGBA32, false);
    return *screen;
}

void ReadPixels(Texture2D& destination, const Rect& from, int toX, int toY) {
    const Texture2D& source = RenderTexture::Current();
    // The casts drop fractions: 2.9 becomes 2. A width or height below 1 copies nothing.
    const int left = static_cast<int>(from.x);
    const int bottom = static_cast<int>(from.y);
    const int width = static_cast<int>(from.width);
    const int height = static_cast<int>(from.height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            destination.SetPixel(toX + column, toY + row, source.GetPixel(left + column, bottom + row));
}

}  // namespace engine
