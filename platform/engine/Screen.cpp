/*
 * Holds the screen's size, density and safe area in one static record, shared by the getters and
 * setters. Values last until the next setter or Reset.
 */
#include "platform/engine/Screen.h"

namespace engine {

namespace {

struct Facts {
    int width = 1080;
    int height = 1920;
    float dpi = 480.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

Facts& Current() {
    static Facts facts;
    return facts;
}

}  // namespace

int Screen::width() { return Current().width; }
int Screen::height() { return Current().height; }
float Screen::dpi() { return Current().dpi; }
Rect Screen::safeArea() { return Current().safeArea; }

void Screen::SetResolution(int width, int height) {
    Facts& facts = Current();
    facts.width = width;
    facts.height = height;
    // Replaces any safe area set earlier, so a custom one has to be set after the resolution.
    facts.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) { Current().dpi = dpi; }
void Screen::SetSafeArea(const Rect& area) { Current().safeArea = area; }
void Screen::Reset() { Current() = Facts{}; }

}  // namespace engine
