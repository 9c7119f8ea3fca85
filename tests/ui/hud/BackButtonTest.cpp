// The phone's back button (Escape): it closes the popup on top, pauses a level whose HUD shows its pause
// button, and on the main menu asks before the game quits, quitting only on yes.
#include "ui/hud/HudFixture.h"

#include "engine/core/Time.h"
#include "engine/input/Key.h"
#include "meta/shop/ShopPanel.h"
#include "ui/menu/LevelSelectPanel.h"
#include "ui/menu/QuitConfirmPopup.h"

namespace hud_test {
namespace {

void PressBack(HudWorld& w) {
    eng::Input::InjectKey(eng::Key::Escape, true);
    w.Frames();
    eng::Input::InjectKey(eng::Key::Escape, false);
    w.Frames();
}

TEST(BackButton, ClosesThePopupOnTopOrPausesALevelWhoseHudShowsPause) {
    struct Case {
        const char* name;
        int unlocked;     // the pause button shows from the third level on
        bool pausedFirst; // the pause popup is open when back is pressed
        bool pausedAfter;
    };
    const Case cases[] = {
        {"the HUD shows pause: back pauses", 2, false, true},
        {"no pause button in the first levels: back does nothing", 1, false, false},
        {"back closes the open pause popup and play resumes", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HudWorld w;
        Config::LEVEL_NORMAL_UNLOCKED = c.unlocked;
        w.BuildLevel(0, true);
        if (c.pausedFirst) {
            w.Ui().ShowPausePopup(true);
            w.Seconds(0.5);
        }
        PressBack(w);
        EXPECT_EQ(w.Pause()._isActive, c.pausedAfter);
        EXPECT_EQ(eng::Time::timeScale() == 0, c.pausedAfter);
        eng::Time::SetTimeScale(1);
    }
}

// The menu with nothing over it: past its tutorial pointers (play, and the roster's while the first hero is
// not owned), whose overlay would take the taps, today's login reward taken and the game rated.
void LoadQuietMenu(HudWorld& w) {
    Config::LEVEL_NORMAL_UNLOCKED = 5;
    Config::BuyCharacter(0);
    Config::DAILY_REWARD_TIME = Config::GetDateTimeNow();
    Config::RATE = true;
    eng::SceneLoader::InstallSceneBuilder(w.engine);
    auto load = w.engine.LoadSceneAsync("Main");
    for (int i = 0; i < 600 && !load->isDone; ++i) w.Frames();
    ASSERT_TRUE(load->isDone && !load->failed);
}

TEST(BackButton, ClosesTheScreensOverTheMenuOneByOneBeforeAskingToQuit) {
    HudWorld w;
    LoadQuietMenu(w);
    game::UIManager& ui = w.Ui();
    auto* select = ui.gameObject().GetComponentInChildren<game::LevelSelectPanel>(true);
    auto* shop = ui.gameObject().GetComponentInChildren<game::ShopPanel>(true);
    game::QuitConfirmPopup* quit = ui.GetPopup<game::QuitConfirmPopup>();
    ASSERT_TRUE(select && shop && quit);
    // Shown as the menu shows them, stacked.
    ui.ShowLevelSelectPanel(true);
    ui.ShowShopPanel(true);
    w.Seconds(1);
    ASSERT_TRUE(select->_isActive && shop->_isActive);

    PressBack(w);
    w.Seconds(1);
    EXPECT_FALSE(shop->_isActive) << "the shop, on top, closes first";
    EXPECT_TRUE(select->_isActive);
    EXPECT_FALSE(quit->_isActive);

    PressBack(w);
    w.Seconds(1);
    EXPECT_FALSE(select->_isActive);
    EXPECT_FALSE(quit->_isActive) << "no question while a screen was still open";

    PressBack(w);
    EXPECT_TRUE(quit->_isActive) << "back on the bare menu asks";
}

TEST(BackButton, AsksBeforeQuittingFromTheMainMenuAndQuitsOnlyOnYes) {
    HudWorld w;
    LoadQuietMenu(w);
    game::QuitConfirmPopup* quit = w.Ui().GetPopup<game::QuitConfirmPopup>();
    ASSERT_NE(quit, nullptr);

    PressBack(w);
    EXPECT_TRUE(quit->_isActive) << "back on the menu asks first";
    w.Seconds(0.5);
    w.Tap(quit->noBtn.Get());
    EXPECT_FALSE(quit->_isActive);
    EXPECT_FALSE(w.engine.quitRequested()) << "no keeps the game";

    PressBack(w);
    PressBack(w);
    EXPECT_FALSE(quit->_isActive) << "back closes the question as no does";
    EXPECT_FALSE(w.engine.quitRequested());

    PressBack(w);
    w.Seconds(0.5);
    w.Tap(quit->yesBtn.Get());
    EXPECT_TRUE(w.engine.quitRequested());
}

} // namespace
} // namespace hud_test
