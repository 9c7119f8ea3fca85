#include "gameplay/level/Tutorial1.h"

#include "core/profile/Config.h"
#include "gameplay/level/TutorialHud.h"
#include "ui/hud/GameplayUI.h"

namespace game {

using tutorial::SetShown;

void Tutorial1::Start() {
    SetShown(jumpDestination, false);
    SetShown(attackTutorial, false);
    // Taught already: the first level has been cleared.
    if (Config::LEVEL_NORMAL_UNLOCKED > 0) {
        SetShown(moveDestination, false);
        gameObject().SetActive(false);
        return;
    }
    // Only the move buttons, and the pointer on the right arrow.
    GameplayUI* hud = tutorial::FindHud("Tutorial1");
    gameplayUI = hud;
    if (hud) {
        hud->TurnOffAllControl();
        hud->TurnOnMoveBtns();
    }
    tutorial::PointAt(hud, tutorial::kMoveRight);
    EventDispatcher& bus = EventDispatcher::Instance();
    onMove_ = EventCallback::Bind(this, &Tutorial1::OnButtonMove);
    onJump_ = EventCallback::Bind(this, &Tutorial1::OnButtonJump);
    bus.RegisterListener(EventID::OnButtonMove, onMove_);
    bus.RegisterListener(EventID::OnButtonJump, onJump_);
    moveListening_ = jumpListening_ = true;
}

void Tutorial1::Update() {
    // Past the move marker: auto-fire on, and the jump marker comes into play.
    if (!reachedMoveDestination && tutorial::Reached(moveDestination)) {
        reachedMoveDestination = true;
        Config::AutoAttack = true;
        SetShown(moveTutorial, false);
        SetShown(moveDestination, false);
        SetShown(jumpDestination, true);
    }
    // Past the jump marker: the jump button (the big one while auto-fire is on) and the pointer on it.
    if (!reachedJumpDestination && tutorial::Reached(jumpDestination)) {
        reachedJumpDestination = true;
        if (GameplayUI* hud = gameplayUI.Get()) hud->TurnOnJumpBtn();
        tutorial::PointAt(gameplayUI.Get(), tutorial::kJumpBig);
        SetShown(jumpDestination, false);
    }
    // Past the attack marker: the shooting hint, for a few seconds.
    if (!reachedAttackDestination && tutorial::Reached(attackDestination)) {
        reachedAttackDestination = true;
        SetShown(attackTutorial, true);
        eng::Handle<eng::GameObject> hint = attackTutorial;
        tutorial::AfterUnscaled(kAttackHintSeconds, this, [hint] { SetShown(hint, false); });
        SetShown(attackDestination, false);
    }
}

void Tutorial1::OnButtonMove() {
    if (!moveListening_) return;
    tutorial::PointerOff();
    EventDispatcher::Instance().RemoveListener(EventID::OnButtonMove, onMove_);
    moveListening_ = false;
}

void Tutorial1::OnButtonJump() {
    if (!jumpListening_) return;
    tutorial::PointerOff();
    EventDispatcher::Instance().RemoveListener(EventID::OnButtonJump, onJump_);
    jumpListening_ = false;
}

void Tutorial1::RemoveListeners() {
    EventDispatcher* bus = EventDispatcher::TryInstance();
    if (bus && moveListening_) bus->RemoveListener(EventID::OnButtonMove, onMove_);
    if (bus && jumpListening_) bus->RemoveListener(EventID::OnButtonJump, onJump_);
    moveListening_ = jumpListening_ = false;
}

void Tutorial1::OnDestroy() { RemoveListeners(); }

ENG_REGISTER_COMPONENT(Tutorial1, [](eng::Fields<Tutorial1>& f) {
    f("moveTutorial", &Tutorial1::moveTutorial);
    f("jumpTutorial", &Tutorial1::jumpTutorial);
    f("attackTutorial", &Tutorial1::attackTutorial);
    f("moveDestination", &Tutorial1::moveDestination);
    f("jumpDestination", &Tutorial1::jumpDestination);
    f("attackDestination", &Tutorial1::attackDestination);
});

} // namespace game
