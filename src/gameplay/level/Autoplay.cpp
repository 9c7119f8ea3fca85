#include "gameplay/level/Autoplay.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "core/profile/Config.h"
#include "enemies/common/EnemyBase.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchButton.h"
#include "gameplay/hero/PlayerJump.h"
#include "gameplay/hero/PlayerStats.h"
#include "gameplay/hero/weapons/Character.h"
#include "gameplay/hero/weapons/PlayerGrenade.h"
#include "gameplay/level/GameManager.h"
#include "gameplay/level/SceneTransition.h"
#include "engine/ui/Button.h"
#include "ui/LosePanel.h"
#include "ui/WinPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"

namespace game {

namespace {
constexpr const char* kMenuScene = "Main";
// Rays start this high above the hero's feet.
constexpr float kWallRayHeight = 0.3f;
constexpr float kRayStartHeight = 0.5f;

GameplayUI* Hud() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->gameObject().GetComponentInChildren<GameplayUI>() : nullptr;
}

template <class T> T* Screen() {
    UIManager* ui = UIManager::TryInstance();
    return ui ? ui->gameObject().GetComponentInChildren<T>(true) : nullptr;
}

// A screen button a finger can use now: shown, interactable and bound.
bool Usable(eng::Button* button) {
    return button && button->gameObject().activeInHierarchy() && button->interactable && button->onClick.listenerCount() > 0 &&
           button->transform().localScale().x > 0;
}

// Seconds to wait for a doubled reward to lead on by itself before pressing next.
constexpr double kAdPatience = 8.0;

bool LoseScreenShown() {
    UIManager* ui = UIManager::TryInstance();
    LosePanel* lose = ui ? ui->gameObject().GetComponentInChildren<LosePanel>(true) : nullptr;
    return lose && lose->gameObject().activeSelf();
}
} // namespace

Autoplay& Autoplay::Start(bool exitOnEnd) {
    eng::Engine& engine = eng::Engine::Get();
    eng::GameObject* go = engine.CreateGameObject("Autoplay");
    engine.DontDestroyOnLoad(go);
    Autoplay* driver = go->AddComponent<Autoplay>();
    driver->exitOnEnd = exitOnEnd;
    return *driver;
}

std::string Autoplay::EndLine(const std::string& scene, bool won, double seconds) {
    return fmt::format("level \"{}\" {} {:.1f}s", scene, won ? "won" : "lost", seconds);
}

std::string Autoplay::Figures(int shots, int hp, int maxHp) { return fmt::format(" shots {} hp {}/{}", shots, hp, maxHp); }

void Autoplay::Start() {
    onShot_ = EventCallback::Bind(this, &Autoplay::OnShot);
    EventDispatcher::Instance().RegisterListener(EventID::OnButtonAttack, onShot_);
    listening_ = true;
}

void Autoplay::OnDestroy() {
    if (!listening_) return;
    listening_ = false;
    if (EventDispatcher* bus = EventDispatcher::TryInstance()) bus->RemoveListener(EventID::OnButtonAttack, onShot_);
}

void Autoplay::Report(bool won, double seconds) {
    ended_ = true;
    endedScene_ = levelScene_;
    const GameManager* level = level_.Get();
    const PlayerStats* stats = level ? level->playerStats.Get() : nullptr;
    const std::string line = EndLine(levelScene_, won, seconds) + Figures(shots_, stats ? stats->CurrentHP() : 0, stats ? stats->MaxHP() : 0);
    std::fputs((line + "\n").c_str(), out);
    std::fflush(out);
}

void Autoplay::Update() {
    eng::Engine& engine = eng::Engine::Get();
    eng::Scene* active = engine.activeScene();
    const std::string scene = active ? active->name() : "";

    // A level that ended: wait until its hand-over has brought the next scene in.
    if (ended_ && scene != endedScene_) {
        ended_ = false;
        if (exitOnEnd) {
            engine.RequestQuit();
            return;
        }
    }

    GameManager* level = GameManager::Instance.Get();
    if (level && level != level_.Get()) {
        level_ = level;
        levelScene_ = scene;
        ended_ = false;
        shots_ = 0;
    }
    if (level && !ended_) {
        const double seconds = eng::Time::time() - level->startTime;
        if (level->levelClear) {
            Report(true, seconds);
            won_ = true;
            winTaps_ = 0;
        } else if (LoseScreenShown()) {
            Report(false, seconds);
            won_ = false;
        }
        else Drive(*level);
        if (ended_) LiftFingers();
        return;
    }
    LiftFingers();
    if (level && ended_ && won_) {
        PressWinScreen();
        return;
    }

    // The menu: press play once per visit, once the scene change into it has finished.
    if (scene != kMenuScene) {
        menuPlayed_ = false;
    } else if (!exitOnEnd && !menuPlayed_ && eng::Time::timeScale() > 0) {
        menuPlayed_ = true;
        // The next level, chosen as the level select stores a choice: its map and its place in the map.
        const int next = Config::CURRENT_MAP * 10 + Config::CURRENT_LEVEL;
        if (next >= Config::MAX_LEVEL) {
            engine.RequestQuit(); // every level has been played
            return;
        }
        Config::CURRENT_MAP = next / 10;
        Config::CURRENT_LEVEL = next % 10;
        if (playAsHero >= 0) Config::TRY_CHARACTER = playAsHero;
        // Through the menu's play button, as a person would; straight in when the menu has none.
        MainMenuPanel* menu = Screen<MainMenuPanel>();
        if (!menu || !menu->playBtn.Get()) SceneTransition::Instance().LoadLevel(Config::CURRENT_LEVEL);
        else pressingPlay_ = true;
    }
    // Taps until the scene change starts (it stops time): a tap the tutorial overlay caught before its
    // window opened on the button is tried again.
    if (pressingPlay_ && scene == kMenuScene) {
        MainMenuPanel* menu = Screen<MainMenuPanel>();
        if (!menu) pressingPlay_ = false;
        else if (eng::Time::timeScale() > 0 || screenFinger_.down) TapButton(menu->playBtn.Get());
    } else {
        pressingPlay_ = false;
    }
}

void Autoplay::PressWinScreen() {
    WinPanel* win = Screen<WinPanel>();
    if (!win) return;
    if (winTaps_ == 0) {
        eng::Button* x2 = win->x2RewardBtn.Get();
        if (!Usable(x2)) return;
        // The first win's tutorial overlay lets touches through to the next button only; the driver
        // then clicks the doubled reward itself, so scripted runs still take the ad.
        UIManager* ui = UIManager::TryInstance();
        eng::GameObject* overlay = ui ? ui->tutorial.Get() : nullptr;
        if (overlay && overlay->activeInHierarchy()) {
            x2->onClick.Invoke();
            winTaps_ = 1;
            winTapAt_ = eng::Time::unscaledTime();
            return;
        }
        if (TapButton(x2)) {
            winTaps_ = 1;
            winTapAt_ = eng::Time::unscaledTime();
        }
        return;
    }
    // The ad's pay leads to the menu by itself; when none came, on to the next level.
    if (winTaps_ == 1 && eng::Time::unscaledTime() - winTapAt_ > kAdPatience && eng::Time::timeScale() > 0 &&
        Usable(win->nextBtn.Get()) && TapButton(win->nextBtn.Get()))
        winTaps_ = 2;
}

bool Autoplay::TapButton(eng::Button* button) {
    if (screenFinger_.down) {
        Lift(screenFinger_);
        return true;
    }
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Rect box = rect->ScreenRect();
    screenFinger_.at = {box.x + box.width / 2, box.y + box.height / 2};
    eng::Input::InjectPointer(screenFinger_.id, screenFinger_.at, true);
    screenFinger_.down = true;
    return false;
}

void Autoplay::Drive(GameManager& level) {
    Presses press;
    Steer(level, press);
    // Every frame, so that the taps of the last frame come up again.
    PressHud(press);
}

void Autoplay::Steer(GameManager& level, Presses& press) {
    eng::GameObject* hero = level.player.Get();
    if (!hero || level.disableInput) return;
    auto* jump = hero->GetComponent<PlayerJump>();
    auto* stats = hero->GetComponent<PlayerStats>();
    auto* body = hero->GetComponent<eng::Rigidbody2D>();
    if (!jump || !stats || !body || stats->Dead()) return;

    // Stand and fight what is within reach, or walk back to what is not; else the right button, held. (An
    // auto-run level runs on by itself.)
    if (Fight(level, *hero, press) && level.m_GameMode != GameMode::RUNNING) return;
    press.left = false;
    press.right = true;

    const int ground = eng::LayerMask::GetMask({"Ground"});
    const eng::Vector3 p = hero->transform().position();
    const eng::Vector2 feet{p.x, p.y};
    auto groundUnder = [ground](eng::Vector2 from) {
        return static_cast<bool>(eng::Physics2D::Raycast(from, eng::Vector2{0, -1}, kFallDepth, ground));
    };
    const bool wallAhead = static_cast<bool>(
        eng::Physics2D::Raycast(feet + eng::Vector2{0, kWallRayHeight}, eng::Vector2::Right(), kLookAhead, ground));
    const bool groundAhead = groundUnder(feet + eng::Vector2{kLookAhead, kRayStartHeight});
    if (stats->Grounded()) {
        // A wall, or a pit (a drop with no ground under it), just ahead.
        press.jump = wallAhead || !groundAhead;
        return;
    }
    // In the air: the air jump once the first jump has peaked, when still facing a wall or when neither
    // here nor just ahead is there ground to come down on.
    if (body->velocity().y >= 0 || jump->availableAirJumpCount <= 0) return;
    press.jump = wallAhead || (!groundUnder(feet) && !groundAhead);
}

bool Autoplay::Fight(GameManager& level, eng::GameObject& hero, Presses& press) {
    Character* gun = hero.GetComponentInChildren<Character>(true);
    if (!gun) return false;
    // The HUD's auto-fire switch; the revive turns it off for its countdown and back on itself.
    press.autofire = !Config::AutoAttack && !level.isReviving;
    const eng::Transform* target = gun->Target();
    if (!target) return false;
    // A crate is shot in passing: blasts, flames and bolts cannot break one, so it is no reason to stop.
    if (!target->gameObject().GetComponentInParent<EnemyBase>()) return false;
    const auto* stats = hero.GetComponent<PlayerStats>();
    const float dx = target->position().x - hero.transform().position().x;
    press.skill = gun->skillCooldownTimer <= 0;
    auto* thrower = hero.GetComponent<PlayerGrenade>();
    const bool ahead = stats && (dx >= 0) == stats->IsFacingRight();
    press.grenade = thrower && thrower->grenadeCooldownTimer <= 0 && ahead && std::abs(dx) < kGrenadeReach;
    // Reach is measured from the muzzle, so a flier overhead counts at its true distance.
    const eng::GameObject* muzzle = gun->bulletSpawnPoint.Get();
    const eng::Vector3 from = muzzle ? muzzle->transform().position() : hero.transform().position();
    const eng::Vector3 d = target->position() - from;
    if (std::hypot(d.x, d.y) < std::min(gun->shootRange * kStandFraction, kStandMax)) return true;
    // Out of reach behind (a room's blockers may hold the hero in): walk back to it.
    press.left = dx < 0;
    return press.left;
}

// ---------------------------------------------------------------- the driver's fingers

bool Autoplay::Put(Finger& finger, eng::TouchButton* button) {
    // A hidden button cannot be touched (a tutorial or an auto-run level keeps it away).
    if (!button || !button->gameObject().activeInHierarchy()) return false;
    auto* rect = button->GetComponent<eng::RectTransform>();
    if (!rect) return false;
    const eng::Rect box = rect->ScreenRect();
    finger.at = {box.x + box.width / 2, box.y + box.height / 2};
    eng::Input::InjectPointer(finger.id, finger.at, true);
    finger.down = true;
    return true;
}

void Autoplay::Lift(Finger& finger) {
    if (!finger.down) return;
    eng::Input::InjectPointer(finger.id, finger.at, false);
    finger.down = false;
}

void Autoplay::Hold(Finger& finger, eng::TouchButton* button, bool want) {
    // A finger that went down while something covered the button (the scene change's mask) holds
    // nothing: it comes up and tries again.
    if (!want || (finger.down && button && !button->isPressed())) Lift(finger);
    else if (!finger.down) Put(finger, button);
}

void Autoplay::Tap(Finger& finger, eng::TouchButton* button, bool want) {
    if (finger.down) Lift(finger);
    else if (want) Put(finger, button);
}

void Autoplay::PressHud(const Presses& press) {
    GameplayUI* hud = Hud();
    if (!hud) {
        if (!warnedNoHud_) eng::Log::Warning("Autoplay: no HUD to press; the hero stands still");
        warnedNoHud_ = true;
        LiftFingers();
        return;
    }
    Hold(moveFinger_, hud->rightBtn.Get(), press.right);
    Hold(backFinger_, hud->leftBtn.Get(), press.left);
    // The big jump button stands in for the plain one while auto-fire is on.
    eng::TouchButton* jump = hud->jumpBtn.Get();
    if (!jump || !jump->gameObject().activeInHierarchy()) jump = hud->jumpBigBtn.Get();
    Tap(jumpFinger_, jump, press.jump);
    Tap(autofireFinger_, hud->autofireBtn.Get(), press.autofire);
    Tap(skillFinger_, hud->skillBtn.Get(), press.skill);
    Tap(grenadeFinger_, hud->grenadeBtn.Get(), press.grenade);
}

void Autoplay::LiftFingers() {
    for (Finger* f : {&moveFinger_, &backFinger_, &jumpFinger_, &autofireFinger_, &skillFinger_, &grenadeFinger_}) Lift(*f);
}

ENG_REGISTER_COMPONENT(Autoplay, nullptr);

} // namespace game
