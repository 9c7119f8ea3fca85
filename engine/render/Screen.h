#pragma once
// The screen the game draws to: the window's drawable pixels, or the headless resolution (1920 x 1080
// unless set).
#include "engine/core/Math.h"

namespace eng {

class Screen {
public:
    static int width();
    static int height();
    // Headless: sets the simulated resolution. In a window: resizes the window.
    static void SetResolution(int width, int height);
    static bool fullScreen();
    static void SetFullScreen(bool on);
};

} // namespace eng
