/*
 * Moves pixels between textures, files and the render target. Saving picks an encoder by the
 * path's suffix and hands the encoded bytes to AtomicFile. Resizing resamples into a new texture,
 * and both GetScaled and the sized Overlay build on it. Overlay and CaptureScreen write into the
 * texture passed as `source`, while the copying functions return a new one.
 */
#include "foundations/extensions/TextureExtension.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/io/AtomicFile.h"
#include "platform/render/RenderTexture.h"

namespace {

// The suffix must be given in lower case, since only the text's characters are lowered. They pass
// through unsigned char because tolower is undefined for negative values other than EOF.
bool EndsWithIgnoringCase(const std::string& text, std::string_view suffix) {
    // The length test comes first, as stepping back past the start of a shorter text would be
    // undefined.
    return text.size() >= suffix.size() &&
           std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char lower, char c) { return std::tolower(static_cast<unsigned char>(c)) == lower; });
}

}  // namespace

void TextureExtension::Save(const engine::Texture2D& tex, const std::string& path) {
    if (EndsWithIgnoringCase(path, ".jpg") || EndsWithIgnoringCase(path, ".jpeg")) SaveToJPG(tex, path);
    else SaveToPNG(tex, path);
}

void TextureExtension::SaveToJPG(const engine::Texture2D& tex, const std::string& path) {
    engine::AtomicFile::Write(path, tex.EncodeToJPG(75));
}

void TextureExtension::SaveToPNG(const engine::Texture2D& tex, const std::string& path) {
    engine::AtomicFile::Write(path, tex.EncodeToPNG());
}

engine::Texture2D TextureExtension::NewCopy(const engine::Texture2D& tex) {
    engine::Texture2D copy(tex.width(), tex.height(), engine::TextureFormat::RGBA32, true);
    // Pixels travel as colour values and not as raw bytes, so the source's format may differ from
    // the copy's.
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x) copy.SetPixel(x, y, tex.GetPixel(x, y));
    return copy;
}

engine::Texture2D TextureExtension::GetResized(const engine::Texture2D& tex, int width, int height) {
    // Equal sizes take the copy path, so the result is then RGBA32 with mipmaps whatever format
    // `tex` has; callers cannot count on one format for both paths.
    if (tex.width() == width && tex.height() == height) return NewCopy(tex);
    engine::Texture2D resized(width, height, tex.format(), false);
    // Four columns sample u = 0, 0.25, 0.5 and 0.75, so u never reaches 1. Without the float casts
    // the integer division would give 0 for each of them.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c)
            resized.SetPixel(c, r,
                             tex.GetPixelBilinear(static_cast<float>(c) / static_cast<float>(width),
                                                  static_cast<float>(r) / static_cast<float>(height)));
    return resized;
}

engine::Texture2D TextureExtension::GetScaled(const engine::Texture2D& tex, float scaleX, float scaleY) {
    const float width = static_cast<float>(tex.width()) * scaleX;
    const float height = static_cast<float>(tex.height()) * scaleY;
    // Under the default rounding mode a width of 5 scaled by 0.5 gives 2.5 and becomes 2, while 7
    // gives 3.5 and becomes 4.
    return GetResized(tex, static_cast<int>(std::nearbyint(width)), static_cast<int>(std::nearbyint(height)));
}

void TextureExtension::CaptureScreen(engine::Texture2D& source, const engine::Rect& fromRect, int toX, int toY) {
    engine::ReadPixels(source, fromRect, toX, toY);
}

void TextureExtension::Overlay(engine::Texture2D& source, const engine::Texture2D& target, int x, int y) {
    Overlay(source, target, x, y, target.width(), target.height());
}

void TextureExtension::Overlay(engine::Texture2D& source, const engine::Texture2D& target, int x, int y, int width,
                               int height) {
    const bool fits = target.width() == width && target.height() == height;
    // When the size fits, `resized` is just an empty texture and `top` refers to the target
    // itself, which saves a full copy. Otherwise `top` refers to `resized`, which must therefore
    // live as long as it does.
    const engine::Texture2D resized = fits ? engine::Texture2D(0, 0) : GetResized(target, width, height);
    const engine::Texture2D& top = fits ? target : resized;
    for (int j = y; j < y + top.height(); ++j)
        for (int i = 0; i < top.width(); ++i) {
            const engine::Color s = source.GetPixel(x + i, j);
            // j counts rows of `source`, so y is taken off to find the row in `top`; i is already
            // relative to it.
            const engine::Color t = top.GetPixel(i, j - y);
            // With alpha 0.25 a channel at 0.2 moves towards 1.0 as far as 0.4. The clamp keeps an
            // alpha outside 0 to 1 from overshooting either colour.
            source.SetPixel(x + i, j, s + (t - s) * std::clamp(t.a, 0.0f, 1.0f));
        }
}
