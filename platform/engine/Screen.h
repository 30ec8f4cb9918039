#pragma once
// Screen facts: size in pixels, density and the safe area (the part that no notch or rounded
// corner covers, in pixels from the bottom left). 1080 x 1920 at 480 dpi by default; tests and
// the platform layer set them.

#include "platform/engine/math/Rect.h"

namespace engine {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    static Rect safeArea();

    // Also resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(const Rect& area);
    // The default facts.
    static void Reset();
};

}  // namespace engine
