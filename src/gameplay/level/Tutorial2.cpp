/*
 * Teaches the grenade and the skill by polling the hero's position against two markers and
 * listening for the two button presses. Start strips the HUD, registers the listeners and takes
 * auto-fire away; Update then reveals the buttons as the markers are passed. The private flags
 * record what is still owed, a listener to remove or the auto-fire switch to give back, and
 * OnDestroy settles what is left.
 */
#include "gameplay/level/Tutorial2.h"

#include "core/profile/Config.h"
#include "gameplay/level/TutorialHud.h"
#include "ui/hud/GameplayUI.h"

namespace game {

using tutorial::SetShown;

void Tutorial2::Start() {
    // Taught already: two levels have been cleared.
    if (Config::LEVEL_NORMAL_UNLOCKED > 1) {
        SetShown(grenadeDestination, false);
        SetShown(lastDestination, false);
        // Returning here leaves the listening and holding flags false, so OnDestroy has nothing to
        // remove or restore.
        gameObject().SetActive(false);
        return;
    }
    // Move and jump only.
    GameplayUI* hud = tutorial::FindHud("Tutorial2");
    gameplayUI = hud;
    if (hud) {
        hud->TurnOffAllControl();
        hud->TurnOnMoveBtns();
        hud->TurnOnJumpBtn();
    }
    EventDispatcher& bus = EventDispatcher::Instance();
    onSkill_ = EventCallback::Bind(this, &Tutorial2::OnButtonSkill);
    onGrenade_ = EventCallback::Bind(this, &Tutorial2::OnButtonGrenade);
    bus.RegisterListener(EventID::OnButtonSkill, onSkill_);
    bus.RegisterListener(EventID::OnButtonGrenade, onGrenade_);
    skillListening_ = grenadeListening_ = true;
    // Auto-fire off until the skill has been used.
    autoFireBefore_ = Config::AutoAttack;
    holdingAutoFire_ = true;
    Config::AutoAttack = false;
}

void Tutorial2::Update() {
    // Past the grenade marker: the grenade button and the pointer on it; the hint goes a little later.
    if (!reachedGrenadeDestination && tutorial::Reached(grenadeDestination)) {
        // The hero stays past the marker, so without this flag the branch would run again on later
        // frames.
        reachedGrenadeDestination = true;
        if (GameplayUI* hud = gameplayUI.Get()) hud->TurnOnGrenadeBtns();
        tutorial::PointAt(gameplayUI.Get(), tutorial::kGrenade);
        SetShown(grenadeDestination, false);
        eng::Handle<eng::GameObject> hint = grenadeTutorial;
        tutorial::AfterUnscaled(kGrenadeHintSeconds, this, [hint] { SetShown(hint, false); });
    }
    // Past the last marker: a moment later the skill button and the pointer on it.
    if (!reachedLastDestination && tutorial::Reached(lastDestination)) {
        reachedLastDestination = true;
        SetShown(lastDestination, false);
        // The HUD may be gone when the delay ends, so the call keeps a handle and looks it up
        // then; PointAt accepts null.
        eng::Handle<GameplayUI> hud = gameplayUI;
        tutorial::AfterUnscaled(kSkillButtonDelay, this, [hud] {
            GameplayUI* shown = hud.Get();
            if (shown) shown->TurnOnSkillBtns();
            tutorial::PointAt(shown, tutorial::kSkill);
        });
    }
}

void Tutorial2::OnButtonSkill() {
    if (!skillListening_) return;
    // holdingAutoFire_ stays true during this delay. If the tutorial is destroyed meanwhile, the
    // pending call ends with it and OnDestroy restores the old value instead.
    tutorial::AfterUnscaled(kAutoFireDelay, this, [this] { HandAutoFireBack(); });
    if (GameplayUI* hud = gameplayUI.Get()) hud->TurnOnAutoBtns();
    tutorial::PointerOff();
    SetShown(skillTutorial, false);
    EventDispatcher::Instance().RemoveListener(EventID::OnButtonSkill, onSkill_);
    skillListening_ = false;
}

void Tutorial2::OnButtonGrenade() {
    if (!grenadeListening_) return;
    tutorial::PointerOff();
    EventDispatcher::Instance().RemoveListener(EventID::OnButtonGrenade, onGrenade_);
    grenadeListening_ = false;
}

// Turns auto-fire on whatever autoFireBefore_ says; that value serves an exit before this point.
void Tutorial2::HandAutoFireBack() {
    if (!holdingAutoFire_) return;
    holdingAutoFire_ = false;
    Config::AutoAttack = true;
}

void Tutorial2::OnDestroy() {
    // At shutdown the dispatcher may already be gone; bus is then null, and neither the listeners
    // nor the auto-fire switch are touched.
    EventDispatcher* bus = EventDispatcher::TryInstance();
    if (bus && skillListening_) bus->RemoveListener(EventID::OnButtonSkill, onSkill_);
    if (bus && grenadeListening_) bus->RemoveListener(EventID::OnButtonGrenade, onGrenade_);
    skillListening_ = grenadeListening_ = false;
    // Left before the skill handed auto-fire back: the switch as the tutorial found it.
    if (holdingAutoFire_ && bus) Config::AutoAttack = autoFireBefore_;
    holdingAutoFire_ = false;
}

ENG_REGISTER_COMPONENT(Tutorial2, [](eng::Fields<Tutorial2>& f) {
    f("grenadeTutorial", &Tutorial2::grenadeTutorial);
    f("skillTutorial", &Tutorial2::skillTutorial);
    f("grenadeDestination", &Tutorial2::grenadeDestination);
    f("lastDestination", &Tutorial2::lastDestination);
});

} // namespace game
