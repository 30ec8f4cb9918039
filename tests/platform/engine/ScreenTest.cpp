/*
 * Checks the default portrait screen of 1080 by 1920 and how the safe area follows a change of
 * resolution.
 */
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"

using namespace engine;

TEST(Screen, DefaultsAndSettableFacts) {
    Screen::Reset();
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 1920);
    EXPECT_EQ(Screen::safeArea().height, 1920.0f);

    Screen::SetSafeArea(Rect(0, 80, 1080, 1760));
    EXPECT_EQ(Screen::safeArea().y, 80.0f);
    Screen::SetResolution(720, 1280);  // a new size starts with the whole screen safe
    EXPECT_EQ(Screen::safeArea().y, 0.0f);
    EXPECT_EQ(Screen::safeArea().width, 720.0f);
    // The screen facts are static, so the defaults are restored for whichever test comes next.
    Screen::Reset();
}
