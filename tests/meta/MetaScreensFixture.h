#pragma once
// The game's own UI root with its screens, the game's data catalogue, a fresh profile and a device clock
// the test sets.
#include <string>

#include "core/data/AssetsManager.h"
#include "core/profile/Config.h"
#include "core/profile/DateTimeText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/level/LevelScreensFixture.h"

namespace metascreens {

class MetaScreensTest : public levelscreens::LevelScreensTest {
protected:
    MetaScreensTest() {
        engine.SetDeviceClock([this] { return now; });
    }
    void SetUp() override {
        levelscreens::LevelScreensTest::SetUp();
        game::AssetsManager::Instance();
    }
    static game::DateTime At(const char* text) { return game::DateTimeText::Parse(text).value(); }
    // A press of a button as its listeners see it.
    static void Press(eng::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }

    game::DateTime now = At("06/15/2024 12:00:00");
};

} // namespace metascreens
