#pragma once
// The test driver of headless runs and benchmarks: it plays by pressing the HUD's buttons with fingers of
// its own through the input layer, as a person's touches do (hold right, press jump at gaps and walls;
// auto-fire on, the skill when it is ready and a grenade at a target ahead, standing to fight what is
// within the gun's reach) and writes one line to standard output for every level that ends:
// level "<scene>" won|lost <seconds>s shots <n> hp <a>/<b> (game time since the level's set-up, shots
// fired, the hero's HP left). In the menu scene it chooses the next level and starts it, as the level
// select and the roster's start button do, and quits once every level has been played. With `exitOnEnd`
// the game quits once the first level that ended has handed over to the next scene.
//
// Every screen is played as a person plays it, by tapping its buttons: a tutorial pointer is followed
// first (it covers everything else); the revive offer is taken, and declined when no ad revives; the win
// screen's doubled reward is taken and, when no ad pays it, next; the lose screen replays; the pause
// popup resumes; in the menu it presses play. When nothing it presses changes the game for
// StallWatch::kLimit seconds (unscaled, so a stopped game counts too) it writes
// stalled in "<scene>" on <screen>
// and quits; stalled() then tells the caller to end with an error.
#include <cstdio>
#include <string>
#include <typeinfo>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "gameplay/level/StallWatch.h"

namespace eng {
class Button;
class TouchButton;
} // namespace eng

namespace game {

class GameManager;
class LevelSelectPanel;
class LosePanel;
class LuckySpinPanel;
class MainMenuPanel;
class MoreEnergyPopup;
class RevivePopup;
class ShopPanel;
class UIManager;
class WinPanel;

class Autoplay : public eng::Component {
    ENG_COMPONENT(Autoplay)
public:
    // How far ahead (units) a wall or the end of the ground makes the hero jump.
    static constexpr float kLookAhead = 1.2f;
    // Ground further down than this is a pit, not a step down.
    static constexpr float kFallDepth = 5.0f;
    // The hero stands to fight a target nearer than this share of its gun's range (and never further off
    // than kStandMax), and throws a grenade at one ahead nearer than kGrenadeReach.
    static constexpr float kStandFraction = 0.8f;
    static constexpr float kStandMax = 10.0f;
    static constexpr float kGrenadeReach = 9.0f;
    // The hero jumps the flower's root line once its next box is this near (units).
    static constexpr float kRootLineJumpDistance = 2.5f;

    bool exitOnEnd = false;
    std::FILE* out = stdout;
    int playAsHero = -1; // >= 0: every level the driver starts is played as this hero, as a trial
    int lastLevel = 49;  // the last level (global number) the menu starts; past it the game quits

    // The game stood still and the driver gave up.
    bool stalled() const { return stalled_; }
    // The stall line.
    static std::string StallLine(const std::string& scene, const std::string& screen);

    // Makes the driver on an object of its own that survives scene loads.
    static Autoplay& Start(bool exitOnEnd);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The end line of a level.
    static std::string EndLine(const std::string& scene, bool won, double seconds);
    // What the end line adds for comparing the heroes: shots fired and the HP left.
    static std::string Figures(int shots, int hp, int maxHp);

    // The driver's fingers: pointer ids far above those of the window's fingers and mouse.
    static constexpr int kFirstFinger = 100;

private:
    // The HUD buttons to press this frame.
    struct Presses {
        bool right = false; // held
        bool left = false;  // held: walking back to an enemy out of reach behind
        bool jump = false, autofire = false, skill = false, grenade = false;
    };
    // One finger on one HUD button: down where the button is, up where it went down.
    struct Finger {
        int id = 0;
        bool down = false;
        eng::Vector2 at;
    };

    void Drive(GameManager& level);
    // What a player would press now: the right button held, or standing to fight, and the jumps.
    void Steer(GameManager& level, Presses& press);
    // Auto-fire, the skill and the grenade; true while the fight decides the walk: standing with an enemy
    // in reach, or walking back to one out of reach behind (press.left).
    bool Fight(GameManager& level, eng::GameObject& hero, Presses& press);
    // Against the spider the skill and the grenade wait for its rest, when hits count.
    static void WaitForSpiderRest(const eng::Transform& target, Presses& press);
    // True when the flower's root line is about to reach the hero on the ground.
    static bool RootLineComing(const eng::Transform& target, const eng::GameObject& hero);
    // True while the shadow materialises: it cannot be hit yet, and walking on would land the hero on it.
    static bool ShadowMaterialising();
    // Presses (and lifts) the HUD's buttons as wanted.
    void PressHud(const Presses& press);
    void LiftFingers();
    static bool Put(Finger& finger, eng::TouchButton* button);
    static void Lift(Finger& finger);
    // Held while wanted; lifted once not.
    static void Hold(Finger& finger, eng::TouchButton* button, bool want);
    // A press lasts one frame: a finger that is down comes up before it may press again.
    static void Tap(Finger& finger, eng::TouchButton* button, bool want);
    // The screens over the game, in the order a player meets them: a tutorial pointer, a popup, the win
    // and lose screens, the menu.
    void PlayScreens(const std::string& scene);
    // Taps where the tutorial pointer points, once its window has opened on the target.
    void FollowPointer(UIManager& ui);
    // The revive offer: revive first, skip when no revive came.
    void AnswerRevive(RevivePopup& popup);
    void AnswerEnergy(MoreEnergyPopup& popup);
    // The won level's screen: the doubled reward first, then (when the ad brought nothing) next.
    void PressWinScreen(WinPanel& win);
    // The level select: the wanted level's map and level, then play.
    void PressLevelSelect(LevelSelectPanel& select);
    // The lost level's screen: replay.
    void PressLoseScreen(LosePanel& lose);
    // The wheel: its free spin once a visit, the prize claimed, then back.
    void PressWheel(LuckySpinPanel& wheel);
    // The shop: the chests tab, a chest opened with each key held, then close.
    void PressShop(ShopPanel& shop);
    // The bare menu: the wheel while its free spin waits, then play, or quit once every level is played.
    void PressMenu(MainMenuPanel& menu);
    // The menu, once per visit: chooses the next level (and then play is tapped until the scene changes),
    // or, once every level has been played, marks the run to quit when the menu's screens are answered.
    void ChooseNextLevel();
    // Puts the screen finger down on a shown, interactable, bound button (or a point); PlayScreens lifts it
    // the next frame, which is the click. True when the finger went down.
    bool TapButton(eng::Button* button);
    bool TapAt(eng::Vector2 at);
    // The screen a player faces (top popup, else panel, else main screen) and the tutorial pointer on it.
    std::string ScreenFacing() const;
    void AppendScreenFacing(std::string& into) const;
    // Ground the hero must gain to count as moving on (units).
    static constexpr float kProgressStep = 0.5f;
    // What counts as the game moving on: scene, screens, and in a level the hero's furthest point, HP,
    // kills and the HP of what it fights.
    const std::string& Progress(const std::string& scene);
    // True (after writing the stall line and asking to quit) once nothing has moved on for too long.
    bool WatchForStall(const std::string& scene);
    // A screen the driver met this frame: restarts the screen's tap count and clock when it changed.
    void Visit(const void* screen);
    void OnKill() { ++kills_; }
    void Report(bool won, double seconds);
    void OnShot() { ++shots_; }

    eng::Handle<GameManager> level_; // the level being played
    std::string levelScene_;
    bool ended_ = false;
    std::string endedScene_;    // the scene of the level that ended, until it is left
    bool menuPlayed_ = false;   // play was pressed during this visit of the menu
    int wanted_ = -1;           // the level (global number) chosen in the menu
    bool pressingPlay_ = false; // the finger is on its way through the play button
    bool allPlayed_ = false;    // every level has been played: quit at the bare menu
    bool wheelOpened_ = false;  // the wheel was opened during this visit of the menu
    // The keys held when the shop was last opened during this visit of the menu (-1: not opened); it opens
    // again only after a key was used.
    int keysAtShop_ = -1;
    int shots_ = 0;             // in the level being played
    EventCallback onShot_;
    bool listening_ = false;
    Finger moveFinger_{kFirstFinger}, jumpFinger_{kFirstFinger + 1}, autofireFinger_{kFirstFinger + 2},
        skillFinger_{kFirstFinger + 3}, grenadeFinger_{kFirstFinger + 4};
    bool warnedNoHud_ = false;
    Finger screenFinger_{kFirstFinger + 5};
    Finger backFinger_{kFirstFinger + 6};
    // The screen being played: its buttons tapped so far and when it was met or last tapped (unscaled).
    const void* visited_ = nullptr;
    int taps_ = 0;
    double tappedAt_ = 0;
    EventCallback onKill_;
    int kills_ = 0;
    float furthest_ = 0; // the hero's furthest point in the level being played
    StallWatch watch_;
    std::string progress_; // this frame's Progress text
    mutable const std::type_info* facingType_ = nullptr; // the screen type last named, and its name
    mutable std::string facingName_;
    // Out of energy with no ad to refill it, the player waits on the roster for it to come back; a wait in
    // which no point comes back for two refill periods is a stall.
    static double EnergyWaitLimit();
    bool energyWait_ = false;
    StallWatch energyWatch_{EnergyWaitLimit()};
    bool stalled_ = false;
};

} // namespace game
