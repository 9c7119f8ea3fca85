// The pause popup of the game's own prefab: its three switches over the profile and the volumes, the two
// pages, resuming, and leaving a level for the menu scene with nothing of the level following.
#include "ui/hud/HudFixture.h"

#include <fstream>
#include <string>

#include "core/audio/AudioManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gameplay/hero/PlayerStats.h"
#include "ui/level/LosePanel.h"
#include "ui/level/RevivePopup.h"
#include "ui/level/WinPanel.h"

namespace hud_test {
namespace {

using game::PausePopup;

std::string Sprite(const eng::Handle<eng::Button>& b) { return b && b->image() ? b->image()->sprite : "<none>"; }

// Opens the popup from the HUD's pause button and waits for its animation.
PausePopup& OpenPause(HudWorld& w) {
    w.Tap(w.Hud().pauseBtn.Get());
    w.Seconds(0.5);
    EXPECT_TRUE(w.Pause().gameObject().activeSelf());
    return w.Pause();
}

// Each switch is tapped twice, off and on again, and after each tap the stored value, the sprite
// and the volume must agree. Nothing runs between the tap and the checks except what Tap itself
// does.
TEST(PauseSwitches, EachSwitchWritesTheProfileAndItsVolumeAtOnce) {
    struct Switch {
        const char* what;
        // A pointer to member, so the table can be built before any popup exists and is applied to
        // the opened one later.
        eng::Handle<eng::Button> PausePopup::*button;
        int (*profile)();
        float (*volume)(); // null: only stored
        const char *on, *off;
    };
    const Switch switches[] = {
        {"sound", &PausePopup::SFXBtn, [] { return Config::SFX.Get(); },
         [] { return game::AudioManager::Instance().fxVolume; }, "SoundOn", "SoundOff"},
        {"music", &PausePopup::BGMBtn, [] { return Config::BGM.Get(); },
         [] { return game::AudioManager::Instance().musicVolume; }, "MusicOn", "MusicOff"},
        {"vibration", &PausePopup::VibrationBtn, [] { return Config::VIBRATION.Get(); }, nullptr, "VibrationOn",
         "VibrationOff"},
    };
    HudWorld w;
    Config::LEVEL_NORMAL_UNLOCKED = 2;
    w.BuildLevel(0, false);
    PausePopup& pause = OpenPause(w);
    for (const Switch& s : switches) {
        const eng::Handle<eng::Button>& button = pause.*(s.button);
        EXPECT_EQ(s.profile(), 1) << s.what << ": a fresh profile has every switch on";
        EXPECT_EQ(Sprite(button), s.on) << s.what;
        for (int tap = 1; tap <= 2; ++tap) {
            w.Tap(button.Get());
            // The profile starts with the switch on, so the first tap turns it off and the second
            // turns it on.
            const int expected = tap == 1 ? 0 : 1;
            EXPECT_EQ(s.profile(), expected) << s.what << " tap " << tap;
            EXPECT_EQ(Sprite(button), expected ? s.on : s.off) << s.what << " tap " << tap;
            if (s.volume) {
                // Only silence against sound is compared; the exact volume is left open.
                EXPECT_EQ(s.volume() > 0, expected == 1) << s.what << " tap " << tap << ": volume " << s.volume();
            }
        }
    }
    // Stored: the switches read the same from a reopened profile.
    Config::SFX = 0;
    // Closing and reopening makes the values below come from the stored profile rather than from
    // the one in use. Sound was set to 0 and music is back at 1, so the two can be told apart.
    Config::Close();
    ASSERT_TRUE(Config::Open(w.engine));
    EXPECT_EQ(Config::SFX.Get(), 0);
    EXPECT_EQ(Config::BGM.Get(), 1);
}

// Compares game time, the hero's position and the HUD clock before and after two seconds of frames
// with the popup open. Once it is closed, the hero has to run on.
TEST(PauseResume, TheLevelStandsStillWhileOpenAndGoesOnWhereItStopped) {
    HudWorld w;
    Config::LEVEL_NORMAL_UNLOCKED = 2;
    w.BuildLevel(0, true);
    game::GameplayUI& hud = w.Hud();
    // Touch 5 stays down through the pause and is released only at the end, so the run after
    // closing comes from a finger that never left the button.
    w.Touch(5, hud.rightBtn.Get(), true); // running right
    w.Seconds(1);
    OpenPause(w);
    const double gameTime = eng::Time::time();
    const float x = w.body->transform().position().x;
    const std::string clock = hud.time->text;
    w.Seconds(2);
    // Exact equality is meant here: stopped time must not advance by even a fraction of a frame.
    EXPECT_EQ(eng::Time::time(), gameTime);
    EXPECT_EQ(w.body->transform().position().x, x);
    EXPECT_EQ(hud.time->text, clock);
    w.Tap(w.Pause().closeBtn.Get());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(w.Pause().gameObject().activeSelf());
    w.Seconds(1);
    EXPECT_GT(w.body->transform().position().x, x + 1) << "the held button still runs the hero";
    w.Touch(5, hud.rightBtn.Get(), false);
    w.Frames();
}

// An address needs the exact https scheme at its very start, a host after it, and no space or line
// break anywhere. Queries and fragments are fine.
TEST(PauseLinks, OnlyHttpsAddressesAreOpened) {
    const std::pair<const char*, bool> urls[] = {{"https://example.com/privacy", true},
                                                 {"https://studio.example/terms?lang=en#top", true},
                                                 {"http://example.com/privacy", false},
                                                 {"file:///etc/passwd", false},
                                                 {"javascript:alert(1)", false},
                                                 {"https://", false},
                                                 {"https://example.com/a b", false},
                                                 {"https://example.com/\n", false},
                                                 {"", false},
                                                 {" https://example.com", false}};
    for (const auto& [url, ok] : urls) EXPECT_EQ(PausePopup::IsOpenableUrl(url), ok) << url;
    // Well formed but 3020 characters long, so its length alone has it refused.
    EXPECT_FALSE(PausePopup::IsOpenableUrl("https://example.com/" + std::string(3000, 'a')));
}

// One address in the settings is good and the other is not. The good one is used as given, while
// the other gives way to the built-in default and leaves one log line.
TEST(PauseLinks, TheAddressesAreSettingsAndOpeningOneIsLogged) {
    HudWorld w;
    {
        // Written before the level and its popup are built. The inner block closes the stream, so
        // the text is on disk by then.
        std::ofstream settings(w.root / "settings.json");
        settings << R"({"termsOfUseUrl": "https://studio.example/terms", "privacyPolicyUrl": "file:///etc/passwd"})";
    }
    Config::LEVEL_NORMAL_UNLOCKED = 2;
    w.BuildLevel(0, false);
    PausePopup& pause = OpenPause(w);
    EXPECT_EQ(pause.termsOfUseUrl, "https://studio.example/terms");
    EXPECT_EQ(pause.privacyPolicyUrl, PausePopup::kDefaultPrivacyPolicyUrl);
    EXPECT_EQ(w.Logged("\"privacyPolicyUrl\" is not an https address"), 1);
    w.Tap(pause.termOfUseBtn.Get());
    w.Tap(pause.privacyBtn.Get());
    EXPECT_EQ(w.Logged("Open terms of use: https://studio.example/terms"), 1);
    EXPECT_EQ(w.Logged(std::string("Open privacy policy: ") + PausePopup::kDefaultPrivacyPolicyUrl), 1);
    EXPECT_EQ(eng::Time::timeScale(), 0) << "the popup stays open";
}

// Leaves a running level through the home button, then posts a clear, a deadly hit and two fails
// while the menu is still loading. None of them may open an end screen, pay gold or change
// progress.
TEST(PauseHome, LeavingALevelEndsItsPlayUnderTheClosingMaskWithNoPayment) {
    HudWorld w;
    eng::SceneLoader::InstallSceneBuilder(w.engine);
    Config::LEVEL_NORMAL_UNLOCKED = 2;
    auto load = w.engine.LoadSceneAsync("Level 0");
    for (int i = 0; i < 120 && !load->isDone; ++i) w.Frames();
    w.Seconds(1);
    game::GameManager* level = game::GameManager::Instance.Get();
    ASSERT_NE(level, nullptr);
    game::PlayerStats* hero = level->playerStats.Get();
    ASSERT_NE(hero, nullptr);
    // Taken while the level still runs, to be compared with the profile once the menu is in.
    const int gold = Config::GOLD, unlocked = Config::LEVEL_NORMAL_UNLOCKED, current = Config::CURRENT_LEVEL;

    PausePopup& pause = OpenPause(w);
    w.Tap(pause.homeBtn.Get());
    const double gameTime = eng::Time::time();
    EXPECT_EQ(game::GameManager::Instance.Get(), nullptr) << "the level's run has ended";

    // Under the closing mask the level would end in every way it can: the finish, deaths, a skipped revive.
    game::EventDispatcher& bus = game::EventDispatcher::Instance();
    bus.PostEvent(EventID::LevelClear, 3);
    hero->GetHit(hero->transform().position(), 999999, 0, 0, false, game::PlayerStats::DEAD_CAUSE::Unidentified);
    bus.PostEvent(EventID::LevelFail);
    bus.PostEvent(EventID::LevelFail);
    game::UIManager& ui = w.Ui();
    auto anyEndScreen = [&ui] {
        for (game::BasePanel* p :
             std::initializer_list<game::BasePanel*>{ui.gameObject().GetComponentInChildren<game::WinPanel>(true),
                                                     ui.gameObject().GetComponentInChildren<game::LosePanel>(true),
                                                     ui.gameObject().GetComponentInChildren<game::RevivePopup>(true)})
            if (p && p->_isActive) return true;
        return false;
    };
    // Both flags keep what they have seen, so an end screen that opens and closes again, or time
    // that runs for one frame, still fails the test.
    bool endScreen = false, timeRan = false;
    for (int i = 0; i < 600; ++i) {
        w.Frames();
        eng::Scene* active = w.engine.activeScene();
        const bool inMenu = active && active->name() == "Main";
        // Game time may move again once the menu is the active scene, so a change counts only
        // before that.
        if (!inMenu && eng::Time::time() != gameTime) timeRan = true;
        endScreen = endScreen || anyEndScreen();
        // Even when the menu comes quickly, more than 300 frames are watched, about five seconds,
        // so an end screen that opens late is caught too. The loop gives up at 600.
        if (inMenu && eng::Time::timeScale() == 1 && i > 300) break;
    }
    ASSERT_EQ(w.engine.activeScene()->name(), "Main");
    EXPECT_FALSE(timeRan) << "game time stood still until the menu scene was in";
    EXPECT_FALSE(endScreen) << "no win, lose or revive screen";
    EXPECT_EQ(Config::GOLD.Get(), gold) << "nothing was paid";
    EXPECT_EQ(Config::LEVEL_NORMAL_UNLOCKED.Get(), unlocked) << "the level stays unfinished";
    EXPECT_EQ(Config::CURRENT_LEVEL.Get(), current);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(pause._isActive);
}

} // namespace
} // namespace hud_test
