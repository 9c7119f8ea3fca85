/*
 * Finds the HUD under the UI root, aims the overlay at its buttons, and compares the hero with
 * markers. A missing HUD, child, hero or marker ends in a log line or a quiet no, so the tutorials
 * can call these helpers without checking first.
 */
#include "gameplay/level/TutorialHud.h"

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"
#include "ui/hud/GameplayUI.h"

namespace game::tutorial {

GameplayUI* FindHud(const char* who) {
    UIManager* ui = UIManager::TryInstance();
    GameplayUI* hud = ui ? ui->gameObject().GetComponentInChildren<GameplayUI>() : nullptr;
    if (!hud) eng::Log::Warning("{}: no HUD shown; the controls stay as they are", who);
    return hud;
}

void PointAt(GameplayUI* hud, const char* path) {
    if (!hud) return;
    eng::Transform* button = hud->transform().Find(path);
    if (!button) {
        eng::Log::Warning("Tutorial: the HUD has no \"{}\" to point at", path);
        return;
    }
    UIManager::Instance().SetTutorial(&button->gameObject());
}

void PointerOff() {
    if (UIManager* ui = UIManager::TryInstance()) ui->TurnOffTutorial();
}

bool Reached(const eng::Handle<eng::GameObject>& marker) {
    const GameManager* level = GameManager::Instance.Get();
    const eng::GameObject* hero = level ? level->player.Get() : nullptr;
    const eng::GameObject* at = marker.Get();
    // Height plays no part: a hero at x 12 has reached a marker at x 10 even when jumping over it.
    return hero && at && hero->transform().position().x >= at->transform().position().x;
}

void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
    if (eng::GameObject* go = object.Get()) go->SetActive(shown);
}

void AfterUnscaled(float seconds, const eng::Component* owner, std::function<void()> call) {
    // The last argument selects unscaled time, so the delay runs on while game time is paused or
    // slowed.
    eng::Tween delayed = eng::Tween::DelayedCall(seconds, std::move(call), true);
    delayed.SetTarget(owner);
}

} // namespace game::tutorial
