// The in-level HUD built from the game's own prefab: which controls each show reveals, the tutorials'
// controls, the clock and the enemies-left counter, the hero's reports on the bus, touches of several
// fingers across frames, the desktop keys, the pause button and the star conditions.
#include "HudFixture.h"

#include <cmath>
#include <string>

#include "core/data/AssetCatalogue.h"
#include "core/data/AssetsManager.h"
#include "enemies/common/EnemyBase.h"
#include "enemies/common/EnemyRoom.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchButton.h"
#include "gameplay/hero/PlayerMovement.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/level/Autoplay.h"

namespace hud_test {
namespace {

using game::GameplayUI;
using game::GameMode;

// A null component counts as off, so a raw Get() can be passed in without a check.
bool On(const eng::Component* c) { return c && c->gameObject().activeSelf(); }

// The controls shown, in a fixed order.
std::string Shown(GameplayUI& hud) {
    // The array order fixes the order of the names in the result, whatever order the controls were
    // switched on in. The expected strings throughout these tests rely on it.
    const std::pair<const char*, eng::Component*> controls[] = {
        {"left", hud.leftBtn.Get()},       {"right", hud.rightBtn.Get()},   {"jump", hud.jumpBtn.Get()},
        {"jumpBig", hud.jumpBigBtn.Get()}, {"attack", hud.attackBtn.Get()}, {"skill", hud.skillBtn.Get()},
        {"grenade", hud.grenadeBtn.Get()}, {"auto", hud.autofireBtn.Get()}, {"pause", hud.pauseBtn.Get()}};
    std::string out;
    for (const auto& [name, c] : controls) {
        // A missing control fails the test by name but does not stop the loop, so the remaining
        // controls are still reported.
        EXPECT_NE(c, nullptr) << name;
        // The space goes in front of a name once something is already written: left and right on
        // give "left right", with no space at either end.
        if (On(c)) out += (out.empty() ? "" : " ") + std::string(name);
    }
    return out.empty() ? "none" : out;
}

// The pause button is left out on purpose: a "pause" in an expected string then comes from the
// show itself, not from this set-up.
void ShowEveryControl(GameplayUI& hud) {
    for (eng::Component* c : std::initializer_list<eng::Component*>{
             hud.leftBtn.Get(), hud.rightBtn.Get(), hud.jumpBtn.Get(), hud.jumpBigBtn.Get(), hud.attackBtn.Get(),
             hud.skillBtn.Get(), hud.grenadeBtn.Get(), hud.autofireBtn.Get()})
        c->gameObject().SetActive(true);
}

std::string TextOf(const eng::Handle<eng::Text>& t) { return t ? t->text : "<none>"; }

// ---------------------------------------------------------------- the control gate

TEST(HudControls, EachShowRevealsTheControlsByProgressRunModeAndAutoFire) {
    // One row of the gate table: profile, run mode and auto-fire as they stand before a show, and
    // the exact set of controls expected after it.
    struct Case {
        const char* what;
        int levelsUnlocked;
        GameMode mode;
        bool autoFire;
        bool startAllShown; // else the tutorial has hidden every control
        const char* shown;
    };
    const Case cases[] = {
        {"a fresh profile leaves the controls to the tutorial", 0, GameMode::NORMAL, true, false, "none"},
        {"... also those the tutorial has shown", 0, GameMode::NORMAL, true, true,
         "left right jump jumpBig attack skill grenade auto"},
        {"two levels: the pause button, the controls still the tutorial's", 2, GameMode::NORMAL, true, false, "pause"},
        {"three levels, auto-fire on: big jump, no fire button", 3, GameMode::NORMAL, true, false,
         "left right jumpBig skill grenade auto pause"},
        {"three levels, auto-fire off: plain jump and the fire button", 3, GameMode::NORMAL, false, false,
         "left right jump attack skill grenade auto pause"},
        {"an auto-run level hides all but the jumps, which stay as they are", 5, GameMode::RUNNING, true, true,
         "jump jumpBig pause"},
        {"... and shows no jump the tutorial hid", 5, GameMode::RUNNING, true, false, "pause"},
    };
    // One HUD serves all the rows, so each row must set every input again and leave nothing from
    // the row before.
    HudWorld w;
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    for (const Case& c : cases) {
        Config::LEVEL_NORMAL_UNLOCKED = c.levelsUnlocked;
        w.gm->m_GameMode = c.mode;
        Config::AutoAttack = c.autoFire;
        // The starting state is set between the hide and the show. Set after the show it would
        // overwrite the very result being checked.
        hud.HidePanel();
        if (c.startAllShown) ShowEveryControl(hud);
        else hud.TurnOffAllControl();
        hud.ShowPanel();
        EXPECT_EQ(Shown(hud), c.shown) << c.what;
    }

    // Between scenes there is no level controller: the show leaves the controls alone.
    eng::Engine::Get().DestroyImmediate(w.level);
    // The fixture's gm and level pointers are plain pointers that still hold the old addresses, so
    // nothing below may use them.
    ASSERT_EQ(game::GameManager::Instance.Get(), nullptr);
    // With a controller present, three unlocked levels would reveal the whole set, as in the table
    // above. "pause" alone therefore shows that the controls were skipped while the pause button
    // still followed progress.
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    hud.HidePanel();
    hud.TurnOffAllControl();
    hud.ShowPanel();
    w.Frames(2);
    EXPECT_EQ(Shown(hud), "pause");
}

TEST(HudControls, AnAutoRunLevelForcesAutoFireOnAndShowsOnlyTheBigJump) {
    HudWorld w;
    // The HUD is first put in its auto-fire-off state, so the true found after the build must come
    // from the level.
    Config::AutoAttack = false;
    w.Hud().CheckAutoFire();
    w.BuildLevel(static_cast<int>(GameMode::RUNNING), false);
    EXPECT_TRUE(Config::AutoAttack);
    // No pause button here, because this test leaves the unlocked count at the fresh profile's
    // value.
    EXPECT_EQ(Shown(w.Hud()), "jumpBig");
}

TEST(HudControls, TheTutorialsRevealTheControlsOneByOneAndFindThemByPath) {
    HudWorld w;
    GameplayUI& hud = w.Hud();
    hud.ShowPanel();
    for (const auto& [path, control] :
         std::initializer_list<std::pair<const char*, eng::Component*>>{{"MoveArrows/MoveRight", hud.rightBtn.Get()},
                                                                        {"JumpBig", hud.jumpBigBtn.Get()},
                                                                        {"Grenade", hud.grenadeBtn.Get()},
                                                                        {"Skill", hud.skillBtn.Get()}}) {
        eng::Transform* found = hud.transform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        // Find gives a transform and the field holds a widget, so the two are compared through the
        // object they both sit on.
        EXPECT_EQ(&found->gameObject(), &control->gameObject()) << path;
    }

    hud.TurnOffAllControl();
    EXPECT_EQ(Shown(hud), "none");
    hud.TurnOnMoveBtns();
    EXPECT_EQ(Shown(hud), "left right");
    hud.TurnOnJumpBtn();
    EXPECT_EQ(Shown(hud), "left right jumpBig") << "auto-fire is on at start";
    hud.TurnOnGrenadeBtns();
    hud.TurnOnSkillBtns();
    hud.TurnOnAutoBtns();
    EXPECT_EQ(Shown(hud), "left right jumpBig skill grenade auto");

    // The switch: off shows fire and the plain jump, on the big jump and its lit state.
    eng::GameObject* lit = &hud.autofireBtn->transform().Find("Active")->gameObject();
    // Counting starts before the first flip: the tap below gives one post and the direct
    // TriggerAutoFire call a second, hence the 2 at the end.
    w.Count(EventID::OnButtonUpAttack);
    w.Frames();
    w.Tap(hud.autofireBtn.Get());
    EXPECT_FALSE(Config::AutoAttack);
    EXPECT_EQ(Shown(hud), "left right jump attack skill grenade auto");
    EXPECT_FALSE(lit->activeSelf());
    // The second flip calls the handler directly instead of tapping, and must have the same effect
    // as the button.
    hud.TriggerAutoFire();
    EXPECT_TRUE(Config::AutoAttack);
    EXPECT_EQ(Shown(hud), "left right jumpBig skill grenade auto");
    EXPECT_TRUE(lit->activeSelf());
    EXPECT_EQ(w.counts[EventID::OnButtonUpAttack], 2) << "each flip lets go of the fire button";

    // The flag is written straight to the profile, with no flip, so the jump button shown next
    // must be picked by reading the flag at that moment.
    Config::AutoAttack = false;
    hud.TurnOffAllControl();
    hud.TurnOnJumpBtn();
    EXPECT_EQ(Shown(hud), "jump");
}

// ---------------------------------------------------------------- clock and counter

TEST(HudClock, WritesMinutesAndSecondsOnGameTimeAndStopsOnceTheLevelIsWon) {
    HudWorld w;
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    // Fractions are cut, not rounded: 59.9 stays at 00:59. Minutes do not roll over into hours:
    // 6000 / 60 = 100 gives a three-digit "100:00".
    const std::pair<float, const char*> formats[] = {
        {0, "00:00"}, {59.9f, "00:59"}, {61, "01:01"}, {600, "10:00"}, {6000, "100:00"}};
    for (const auto& [seconds, text] : formats) {
        hud.DisplayTime(seconds);
        EXPECT_EQ(TextOf(hud.time), text) << seconds;
    }
    EXPECT_TRUE(On(hud.clockIcon.Get()));
    EXPECT_FALSE(On(hud.bossIcon.Get()));

    // A new show starts the clock from zero again; without it the count would not begin at a known
    // value after the formats above.
    hud.HidePanel();
    hud.ShowPanel();
    // 2.05 s is 123 frames at the fixture's 60 per second, three past the two-second mark, so
    // small rounding in the summed frame times cannot leave the text at 00:01.
    w.Seconds(2.05);
    EXPECT_EQ(TextOf(hud.time), "00:02");
    eng::Time::SetTimeScale(0); // the pause popup, a scene change
    // 180 frames still run here; with the time scale at 0 they add nothing to the clock.
    w.Seconds(3);
    EXPECT_EQ(TextOf(hud.time), "00:02");
    eng::Time::SetTimeScale(1);
    // 2.05 + 1 = 3.05 s of game time gives 00:03. Had the stopped three seconds been counted, it
    // would read 00:06.
    w.Seconds(1);
    EXPECT_EQ(TextOf(hud.time), "00:03");
    w.gm->levelClear = true;
    w.Seconds(2);
    EXPECT_EQ(TextOf(hud.time), "00:03") << "the clock keeps its last value once the level is won";

    // No level controller (between scenes): the clock does nothing.
    eng::Engine::Get().DestroyImmediate(w.level);
    w.Seconds(2);
    EXPECT_EQ(TextOf(hud.time), "00:03");
    // 90 s would be written as 01:30, so the unchanged text shows that a direct call also returns
    // early without a controller.
    hud.DisplayTime(90);
    EXPECT_EQ(TextOf(hud.time), "00:03");
}

TEST(HudClock, AKillAllLevelCountsTheEnemiesLeftInItsRoom) {
    struct Case {
        int map, level;
        bool killAll;
    };
    // The last two rows each share one number with the first, level 7 or map 1, so neither the map
    // nor the level alone may switch the counter on. Both numbers are zero-based.
    for (const Case c : {Case{1, 7, true}, Case{4, 17, true}, Case{0, 7, false}, Case{1, 6, false}}) {
        HudWorld w;
        Config::CURRENT_MAP = c.map;
        Config::CURRENT_LEVEL = c.level;
        // A room of two waves of 20 entries in all, five enemies of its own still standing (kept inactive).
        eng::Json room = eng::Json::parse(R"({"name": "Room", "components": [
            {"type": "BoxCollider2D", "isTrigger": true, "size": [4, 4]}, {"type": "EnemyRoom"}], "children": []})");
        eng::Json waves = eng::Json::array({{{"enemies", eng::Json::array()}}, {{"enemies", eng::Json::array()}}});
        // Each of the 5 enemies gets 4 wave entries, 20 in all. Even ones go to the first wave (3
        // x 4 = 12) and odd ones to the second (2 x 4 = 8), so the total has to be summed over
        // both waves.
        for (int e = 0; e < 5; ++e) {
            const std::string id = "e" + std::to_string(e);
            room["children"].push_back({{"prefab", "EnemyNormal"}, {"id", id}, {"active", false}});
            for (int n = 0; n < 4; ++n) waves[e % 2]["enemies"].push_back({{"enemy", "#" + id}, {"delay", n}});
        }
        // Index 1 is the EnemyRoom in the literal above; putting another component before it would
        // send the waves to the wrong one.
        room["components"][1]["waves"] = waves;
        // The room has to exist before the level is built, because BuildLevel shows the HUD and
        // the counter is read straight after.
        ASSERT_NE(eng::SceneLoader::InstantiateJson(room), nullptr);
        w.BuildLevel(0, false);
        GameplayUI& hud = w.Hud();
        EXPECT_EQ(On(hud.bossIcon.Get()), c.killAll) << c.map << "-" << c.level;
        EXPECT_EQ(On(hud.clockIcon.Get()), !c.killAll);
        // "5/20" is the enemies standing over the wave entries in all. Using different numbers for
        // the two keeps a swap or a mix-up from passing.
        EXPECT_EQ(TextOf(hud.time), c.killAll ? "5/20" : "00:00") << c.map << "-" << c.level;
    }
}

// ---------------------------------------------------------------- the hero's reports

TEST(HudDisplays, FillsAndTextsFollowTheHerosReportsAlsoWhileHidden) {
    HudWorld w;
    GameplayUI& hud = w.Hud();
    hud.ShowPanel();
    ASSERT_TRUE(hud.reloadFill && hud.skillFill && hud.grenadeFill) << "found under their buttons";
    // There is no hero in this world: the test posts the hero's events itself, so the displays are
    // checked apart from the gameplay code.
    game::EventDispatcher& bus = game::EventDispatcher::Instance();

    struct Fill {
        EventID id;
        eng::Image* image;
    };
    // A value slightly below zero must pass through unclamped. Being the last one posted, it also
    // leaves the fills at -0.01, so the reset to 0 checked further down is a real change.
    for (const Fill& f :
         {Fill{EventID::UpdateHP, hud.HPFill.Get()}, Fill{EventID::Reload, hud.reloadFill.Get()},
          Fill{EventID::SkillCooldown, hud.skillFill.Get()}, Fill{EventID::GrenadeCooldown, hud.grenadeFill.Get()}})
        for (float value : {0.25f, 1.0f, -0.01f}) {
            bus.PostEvent(f.id, value);
            EXPECT_FLOAT_EQ(f.image->fillAmount, value) << game::EventName(f.id);
        }

    struct Timer {
        float seconds;
        bool shown;
        const char* text;
    };
    // Text has one decimal, rounded: 9.96 gives 10.0 and 2.54 gives 2.5. Zero or less hides it.
    // The shown rows come first, so the hidden ones test a text that was on.
    const Timer timers[] = {{9.96f, true, "10.0<size=32>s</size>"},
                            {2.54f, true, "2.5<size=32>s</size>"},
                            {0.05f, true, "0.1<size=32>s</size>"},
                            {0, false, nullptr},
                            {-0.02f, false, nullptr}};
    for (auto [id, text] : {std::pair{EventID::SkillCooldownTimer, hud.skillCooldownTxt.Get()},
                            std::pair{EventID::GrenadeCooldownTimer, hud.grenadeCooldownTxt.Get()}})
        for (const Timer& t : timers) {
            bus.PostEvent(id, t.seconds);
            EXPECT_EQ(On(text), t.shown) << game::EventName(id) << " " << t.seconds;
            if (t.text) { EXPECT_EQ(text->text, t.text); }
        }

    hud.HidePanel();
    // The ammo count is posted as an int, unlike the float reports above, and one post fills both
    // ammo texts.
    bus.PostEvent(EventID::UpdateAmmo, 7);
    EXPECT_EQ(TextOf(hud.ammoTxt), "7");
    EXPECT_EQ(TextOf(hud.ammoAutoTxt), "7");

    // A show resets the reload and cooldown displays.
    bus.PostEvent(EventID::SkillCooldownTimer, 3.0f);
    hud.ShowPanel();
    EXPECT_EQ(hud.reloadFill->fillAmount, 0);
    EXPECT_EQ(hud.skillFill->fillAmount, 0);
    EXPECT_EQ(hud.grenadeFill->fillAmount, 0);
    // The 3.0 posted just before would have turned this text on; the show has to turn it off
    // again.
    EXPECT_FALSE(On(hud.skillCooldownTxt.Get()));

    // Destroyed with the UI root, it leaves the bus.
    const size_t before = bus.ChainLength(EventID::UpdateHP);
    // From here the hud reference and the images and texts under it are gone and must not be
    // touched.
    eng::Engine::Get().DestroyImmediate(&w.Ui().gameObject());
    EXPECT_EQ(bus.ChainLength(EventID::UpdateHP), before - 1);
    // Nothing is checked after this post: the test passes if no listener of the destroyed HUD is
    // called.
    bus.PostEvent(EventID::UpdateHP, 0.5f);
}

// ---------------------------------------------------------------- touches and keys

TEST(HudTouch, TwoFingersHoldMoveAndJumpAcrossFrames) {
    HudWorld w;
    w.BuildLevel(0, true);
    GameplayUI& hud = w.Hud();
    auto* movement = w.body->GetComponent<game::PlayerMovement>();
    w.Count(EventID::OnButtonMove);
    w.Count(EventID::OnButtonJump);
    // The lambdas look the count up at each call, so they give the value after the latest frame.
    auto moves = [&] { return w.counts[EventID::OnButtonMove]; };
    auto jumps = [&] { return w.counts[EventID::OnButtonJump]; };

    // Touch just queues the finger; the button sees it in the next frame. The move count then runs
    // 1 after one frame, 3 after two more, and 4 after the frame in which the second finger lands.
    w.Touch(0, hud.rightBtn.Get(), true);
    w.Frames();
    EXPECT_EQ(movement->inputDirections, std::vector<int>{1});
    EXPECT_EQ(moves(), 1);
    w.Frames(2);
    EXPECT_EQ(moves(), 3) << "a held move button calls the hero every frame";

    w.Touch(1, hud.jumpBigBtn.Get(), true);
    w.Frames();
    EXPECT_EQ(jumps(), 1);
    EXPECT_EQ(moves(), 4) << "the other finger keeps moving";
    w.Frames(3);
    EXPECT_EQ(jumps(), 1) << "a held jump jumps once";

    w.Touch(1, hud.jumpBigBtn.Get(), false);
    w.Touch(2, hud.rightBtn.Get(), true); // a second finger on the held button
    w.Frames();
    // The finger that pressed first lifts first, so the button has to keep track of more than the
    // finger that started the press.
    w.Touch(0, hud.rightBtn.Get(), false);
    w.Frames();
    EXPECT_EQ(movement->inputDirections, std::vector<int>{1}) << "still held by the other finger";
    w.Touch(2, hud.rightBtn.Get(), false);
    w.Frames();
    EXPECT_TRUE(movement->inputDirections.empty());
    // The count is taken now instead of being spelled out, since what matters is that it stops
    // growing after the release.
    const int movesAfterRelease = moves();
    w.Frames(2);
    EXPECT_EQ(moves(), movesAfterRelease);

    // The left button and a finger sliding off it: held until it lifts.
    w.Touch(0, hud.leftBtn.Get(), true);
    w.Frames();
    // Still down but at another point, which makes this a move and not a lift. Touch aims at a
    // widget's middle, so the raw call is needed for a spot off the button.
    eng::Input::InjectPointer(0, {960, 540}, true);
    w.Frames(2);
    EXPECT_EQ(movement->inputDirections, std::vector<int>{-1});
    // The lift also happens away from the button, and must still release it.
    eng::Input::InjectPointer(0, {960, 540}, false);
    w.Frames();
    EXPECT_TRUE(movement->inputDirections.empty());
}

TEST(HudTouch, FireSkillAndGrenadeButtonsDriveTheGun) {
    HudWorld w;
    // Three levels with auto-fire off is the combination that shows the fire button. Both must be
    // set before BuildLevel, which does the show.
    Config::LEVEL_NORMAL_UNLOCKED = 3;
    Config::AutoAttack = false;
    w.BuildLevel(0, true);
    GameplayUI& hud = w.Hud();
    ASSERT_TRUE(On(hud.attackBtn.Get()));
    for (EventID id :
         {EventID::OnButtonAttack, EventID::OnButtonUpAttack, EventID::OnButtonSkill, EventID::GrenadeCooldownTimer})
        w.Count(id);
    const game::Character* gun = w.body->GetComponentInChildren<game::Character>();
    ASSERT_NE(gun, nullptr);
    // Two shots must fit in one magazine, or a reload would fall inside the time measured below.
    ASSERT_GE(gun->magSize, 2);
    w.Touch(0, hud.attackBtn.Get(), true);
    // Two shot intervals and a margin: a rate of 0.5 would hold the button for 1.2 s, or 72
    // frames, time enough for a second shot.
    w.Seconds(2 * gun->shootRate + 0.2);
    EXPECT_GE(w.counts[EventID::OnButtonAttack], 2) << "held: a shot whenever the gun allows";
    w.Touch(0, hud.attackBtn.Get(), false);
    w.Frames();
    EXPECT_GE(w.counts[EventID::OnButtonUpAttack], 1);
    w.Tap(hud.skillBtn.Get());
    EXPECT_EQ(w.counts[EventID::OnButtonSkill], 1);
    w.Tap(hud.grenadeBtn.Get());
    // The throw has no counter of its own here; posts of its cooldown timer are the evidence for
    // it.
    EXPECT_GT(w.counts[EventID::GrenadeCooldownTimer], 0) << "the grenade was thrown and cools down";
}

TEST(HudTouch, DesktopKeysPressTheSameButtons) {
    HudWorld w;
    w.BuildLevel(0, true);
    auto* movement = w.body->GetComponent<game::PlayerMovement>();
    w.Count(EventID::OnButtonJump);
    eng::Input::InjectKey("Left", true);
    w.Frames(2);
    EXPECT_EQ(movement->inputDirections, std::vector<int>{-1});
    eng::Input::InjectKey("Right", true);
    w.Frames(2);
    // Both directions stay in the list, in the order they were pressed.
    EXPECT_EQ(movement->inputDirections, (std::vector<int>{-1, 1}));
    eng::Input::InjectKey("Left", false);
    eng::Input::InjectKey("Right", false);
    w.Frames(2);
    EXPECT_TRUE(movement->inputDirections.empty());

    // Space presses whichever jump button shows: one jump per press.
    eng::Input::InjectKey("Space", true);
    w.Frames(3);
    eng::Input::InjectKey("Space", false);
    w.Frames();
    EXPECT_EQ(w.counts[EventID::OnButtonJump], 1);

    // A hidden button takes no key.
    w.Hud().TurnOffAllControl();
    eng::Input::InjectKey("Right", true);
    w.Frames(2);
    EXPECT_TRUE(movement->inputDirections.empty());
    // The key is let go and a frame run, so the test ends with no key held.
    eng::Input::InjectKey("Right", false);
    w.Frames();
}

TEST(HudTouch, ControlsDoNothingWithoutAHero) {
    HudWorld w;
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    // The controls must be visible, or the zero counts at the end would prove nothing: a hidden
    // button takes no press anyway.
    ShowEveryControl(hud);
    for (EventID id : {EventID::OnButtonMove, EventID::OnButtonJump, EventID::OnButtonAttack, EventID::OnButtonSkill})
        w.Count(id);
    w.Frames();
    // One finger per control, ids 0 to 6, all held together. The bound has to match the length of
    // the array.
    for (int finger = 0; finger < 7; ++finger) {
        eng::Component* controls[] = {hud.leftBtn.Get(),    hud.rightBtn.Get(),  hud.jumpBtn.Get(),
                                      hud.jumpBigBtn.Get(), hud.attackBtn.Get(), hud.skillBtn.Get(),
                                      hud.grenadeBtn.Get()};
        w.Touch(finger, controls[finger], true);
    }
    w.Frames(3);
    eng::Engine::Get().DestroyImmediate(w.level); // and then no level controller either
    w.Frames(3);
    for (int finger = 0; finger < 7; ++finger) eng::Input::InjectPointer(finger, {0, 0}, false);
    w.Frames(2);
    // Count entered each event at 0, so the loop visits all four even when nothing was posted.
    for (const auto& [id, n] : w.counts) EXPECT_EQ(n, 0) << game::EventName(id);
}

TEST(HudTouch, TheTestDriverPlaysLevelZeroByPressingTheHudButtons) {
    HudWorld w;
    eng::SceneLoader::InstallSceneBuilder(w.engine);
    // The driver is started before the load, so it is already running when the level appears.
    game::Autoplay::Start(false);
    w.engine.LoadSceneAsync("Level 0");
    w.Count(EventID::OnButtonJump);

    // While the controls are hidden the driver has nothing to press, and the hero stands.
    for (int i = 0; i < 180; ++i) {
        // TryInstance is needed because the first frames may run before the UI root exists. Hiding
        // is repeated each frame since a show during the load could bring controls back.
        if (game::UIManager::TryInstance()) w.Hud().TurnOffAllControl();
        w.Frames();
    }
    game::GameManager* level = game::GameManager::Instance.Get();
    // This also confirms that the 180 frames, three seconds, were enough for the load, whose
    // handle was not kept.
    ASSERT_TRUE(level && level->player);
    EXPECT_LT(std::abs(level->player->transform().position().x), 0.5f);
    EXPECT_EQ(w.counts[EventID::OnButtonJump], 0);

    // Given them back, it plays through them to the finish.
    GameplayUI& hud = w.Hud();
    hud.TurnOnMoveBtns();
    hud.TurnOnJumpBtn();
    hud.TurnOnAutoBtns();
    bool rightHeld = false;
    // At most 3600 frames, a minute of play at 60 per second, so a driver that gets stuck fails
    // the test instead of hanging it.
    for (int i = 0; i < 60 * 60 && !level->levelClear; ++i) {
        w.Frames();
        // Once seen, the press is remembered, because the button may be up again by the time the
        // finish is reached.
        rightHeld = rightHeld || hud.rightBtn->isPressed();
    }
    EXPECT_TRUE(level->levelClear) << "the finish was reached";
    EXPECT_TRUE(rightHeld);
    EXPECT_GT(w.counts[EventID::OnButtonJump], 0);
}

// ---------------------------------------------------------------- pause button

TEST(HudPause, ThePauseButtonStopsTimeAndOpensThePopupUntilTheLevelIsWon) {
    HudWorld w;
    // Two unlocked levels are enough for the pause button to show, and the Tap below needs it
    // visible.
    Config::LEVEL_NORMAL_UNLOCKED = 2;
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    ASSERT_TRUE(On(hud.pauseBtn.Get()));
    w.Tap(hud.pauseBtn.Get());
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(w.Pause()._isActive);
    // Frames keep running while game time stands still: these 30 let the popup open before its
    // close button is tapped.
    w.Seconds(0.5);
    EXPECT_TRUE(w.Pause().gameObject().activeSelf());
    w.Tap(w.Pause().closeBtn.Get());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(w.Pause()._isActive);

    // The win sequence runs on real time: once the level is won there is nothing left to pause.
    w.gm->levelClear = true;
    w.Tap(hud.pauseBtn.Get());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(w.Pause()._isActive);
}

// ---------------------------------------------------------------- hero and level set-up

TEST(HudSetUp, EachShowTakesTheHerosPicturesAndTheLevelsLabel) {
    HudWorld w;
    // Map and level are stored from zero and shown from one: 1 and 2 become "Lv: 2 - 3". They are
    // set before the build, whose show writes the label.
    Config::CURRENT_MAP = 1;
    Config::CURRENT_LEVEL = 2;
    const int heroId = Config::EQUIPPED_CHARACTER;
    const game::ScriptableCharacter* hero = game::AssetsManager::Instance().GetCharacterByID(heroId);
    ASSERT_NE(hero, nullptr);
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    EXPECT_EQ(TextOf(hud.level), "Lv: 2 - 3");
    // The icon and the cooldown cover over it must use the same picture, or the cover would not
    // match the skill it darkens.
    for (const char* path : {"Mask/Icon", "Mask/Cooldown"})
        EXPECT_EQ(hud.skillBtn->transform().Find(path)->gameObject().GetComponent<eng::Image>()->sprite,
                  hero->skillSprite)
            << path;
    ASSERT_TRUE(hud.model);
    EXPECT_EQ(hud.model->skeletonDataName, hero->skeletalData);
    // The name alone could be right while its data failed to load, so the loaded data is checked
    // as well.
    EXPECT_NE(hud.model->skeletonData(), nullptr);
}

TEST(HudStars, TheStarConditionsOpenAtEachShowAndCloseThreeSecondsLater) {
    HudWorld w;
    w.BuildLevel(0, false);
    GameplayUI& hud = w.Hud();
    const game::LevelStarQuest* quests = game::AssetsManager::Instance().GetCurrentQuestSet();
    ASSERT_NE(quests, nullptr);
    // An assertion, not an expectation, because the loop below indexes the frames' texts from 0 to
    // 2.
    ASSERT_EQ(hud.framesQuest.size(), 3u);
    // Fill as a whole percentage; the added 0.5 rounds before the cast cuts: 0.07 gives 7.5 and so
    // 7. Each number is followed by a space, the last one too.
    auto fills = [&] {
        std::string out;
        for (const auto& f : hud.framesQuest) out += std::to_string(static_cast<int>(f->fillAmount * 100 + 0.5f)) + " ";
        return out;
    };
    auto textsShown = [&] {
        int n = 0;
        for (const auto& t : hud.questsText) n += On(t.Get()) ? 1 : 0;
        return n;
    };
    // 36 frames, time for the opening to finish, yet far from the three seconds after which the
    // conditions close.
    w.Seconds(0.6);
    EXPECT_TRUE(hud.isShowQuest);
    EXPECT_EQ(fills(), "100 100 100 ");
    EXPECT_EQ(textsShown(), 3);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(hud.questsText[i]->text, quests->questDetails[i].questDetail());
    // About 3.6 s since the show, past the three-second limit with room for the closing to run
    // out.
    w.Seconds(3);
    EXPECT_FALSE(hud.isShowQuest);
    EXPECT_EQ(fills(), "7 7 7 ") << "a closed frame keeps a sliver";
    EXPECT_EQ(textsShown(), 0);

    // The star button opens and closes them.
    w.Tap(hud.starPanelBtn.Get());
    w.Seconds(0.6);
    EXPECT_EQ(fills(), "100 100 100 ");
    // The second tap comes well inside three seconds, so this closing is the button's work and not
    // the timer's.
    w.Tap(hud.starPanelBtn.Get());
    w.Seconds(0.6);
    EXPECT_EQ(fills(), "7 7 7 ");

    // A level without conditions hides the button.
    game::AssetsManager::Instance().Replace(game::AssetCatalogue{});
    // The button is decided at a show, so the emptied catalogue takes effect through a new hide
    // and show.
    hud.HidePanel();
    hud.ShowPanel();
    EXPECT_FALSE(On(hud.starPanelBtn.Get()));
}

} // namespace
} // namespace hud_test
