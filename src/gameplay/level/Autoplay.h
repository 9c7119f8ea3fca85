#pragma once
// The test driver of headless runs and benchmarks: it plays by pressing the HUD's buttons with fingers of
// its own through the input layer, as a person's touches do (hold right, press jump at gaps and walls;
// auto-fire on, the skill when it is ready and a grenade at a target ahead, standing to fight what is
// within the gun's reach) and writes one line to standard output for every level that ends:
// level "<scene>" won|lost <seconds>s shots <n> hp <a>/<b> (game time since the level's set-up, shots
// fired, the hero's HP left). In the menu scene it chooses the next level and starts it, as the level
// select and the roster's start button do, and quits once every level has been played. With `exitOnEnd`
// the game quits once the first level that ended has handed over to the next scene. On the win screen it
// presses the doubled reward and, when no ad pays it, next; in the menu it presses play.
#include <cstdio>
#include <string>

#include "core/events/EventDispatcher.h"
#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace eng {
class Button;
class TouchButton;
}

namespace game {

class GameManager;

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

    bool exitOnEnd = false;
    std::FILE* out = stdout;
    int playAsHero = -1; // >= 0: every level the driver starts is played as this hero, as a trial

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
    // Presses (and lifts) the HUD's buttons as wanted.
    void PressHud(const Presses& press);
    void LiftFingers();
    static bool Put(Finger& finger, eng::TouchButton* button);
    static void Lift(Finger& finger);
    // Held while wanted; lifted once not.
    static void Hold(Finger& finger, eng::TouchButton* button, bool want);
    // A press lasts one frame: a finger that is down comes up before it may press again.
    static void Tap(Finger& finger, eng::TouchButton* button, bool want);
    // The won level's screen: the doubled reward first, then (when the ad brought nothing) next.
    void PressWinScreen();
    // Taps a screen button: down this frame, up over it the next; true on the frame it came up.
    bool TapButton(eng::Button* button);
    void Report(bool won, double seconds);
    void OnShot() { ++shots_; }

    eng::Handle<GameManager> level_;  // the level being played
    std::string levelScene_;
    bool ended_ = false;
    std::string endedScene_;          // the scene of the level that ended, until it is left
    bool menuPlayed_ = false;         // play was pressed during this visit of the menu
    bool pressingPlay_ = false;       // the finger is on its way through the play button
    int shots_ = 0;                   // in the level being played
    EventCallback onShot_;
    bool listening_ = false;
    Finger moveFinger_{kFirstFinger}, jumpFinger_{kFirstFinger + 1}, autofireFinger_{kFirstFinger + 2},
        skillFinger_{kFirstFinger + 3}, grenadeFinger_{kFirstFinger + 4};
    bool warnedNoHud_ = false;
    Finger screenFinger_{kFirstFinger + 5};
    Finger backFinger_{kFirstFinger + 6};
    bool won_ = false;                // the level that ended was won
    int winTaps_ = 0;                 // win-screen buttons pressed for the level that ended
    double winTapAt_ = 0;             // when the doubled reward was pressed (game time)
};

} // namespace game
