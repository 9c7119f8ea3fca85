// The window opens only where it can be seen: without a display it reports so instead of drawing nowhere.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Window.h"
#include "support/ScopedEnv.h"

namespace {

using testsupport::ScopedEnv;

TEST(WindowTest, WithoutADisplayItOpensOnlyOnADriverAskedForByName) {
    ScopedEnv x11("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    struct Case {
        const char* videoDriver; // SDL_VIDEODRIVER; nullptr: SDL picks
        bool opens;
    };
    const Case cases[] = {
        {nullptr, false}, // SDL falls back to its off-screen driver: no window anyone sees
        {"dummy", true},  // asked for by name (a test set-up): it opens
    };
    for (const Case& c : cases) {
        ScopedEnv driver("SDL_VIDEODRIVER", c.videoDriver);
        eng::Engine engine{eng::EngineOptions{.headless = true}};
        eng::Window window;
        const bool opened = window.Open(engine, {});
        EXPECT_EQ(opened, c.opens) << (c.videoDriver ? c.videoDriver : "(default)");
        EXPECT_EQ(window.noDisplay(), !c.opens) << (c.videoDriver ? c.videoDriver : "(default)");
        EXPECT_EQ(window.isOpen(), c.opens);
        window.Close();
    }
}

} // namespace
