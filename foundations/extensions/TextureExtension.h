#pragma once
// Textures saved as PNG or JPEG files, copied, resized and scaled, filled from the current
// render target, and blended one onto another.
// Stateless; main thread. File writes replace the file crash-safely and raise
// std::system_error when the folder is missing or cannot be written.

#include <string>

#include "platform/engine/math/Rect.h"
#include "platform/render/Texture2D.h"

class TextureExtension {
public:
    // JPEG at quality 75 when the path ends with ".jpg" or ".jpeg" (any case), otherwise PNG.
    static void Save(const engine::Texture2D& tex, const std::string& path);
    static void SaveToJPG(const engine::Texture2D& tex, const std::string& path);
    static void SaveToPNG(const engine::Texture2D& tex, const std::string& path);

    // A 32-bit RGBA copy with a full mipmap chain.
    static engine::Texture2D NewCopy(const engine::Texture2D& tex);
    // A copy when the size matches; otherwise a bilinear resample at u = column / width,
    // v = row / height (no half-pixel offset) in `tex`'s format without mipmaps.
    static engine::Texture2D GetResized(const engine::Texture2D& tex, int width, int height);
    // Resized to the scaled size, each side rounded to the nearest whole number (halves to even).
    static engine::Texture2D GetScaled(const engine::Texture2D& tex, float scaleX, float scaleY);

    // The pixels inside `fromRect` of the current render target (the screen, or the active
    // render texture) copied into `source` from (toX, toY) on. The headless textures keep no
    // separate mipmap levels or GPU copy, so the change is complete at once.
    static void CaptureScreen(engine::Texture2D& source, const engine::Rect& fromRect, int toX, int toY);

    // Blends `target` (resized first when its size differs) onto `source` from (x, y): each
    // pixel moves towards the target's by the target's alpha, alpha included. Pixels that fall
    // outside `source` are dropped.
    static void Overlay(engine::Texture2D& source, const engine::Texture2D& target, int x, int y);
    static void Overlay(engine::Texture2D& source, const engine::Texture2D& target, int x, int y, int width,
                        int height);
};
