/*
 * Offers a revive through a rewarded ad, or a skip that fails the level. Each show locks the skip
 * button again and starts UnlockSkip, which frees it after a wait. A successful ad revives through
 * the GameManager; skipping posts LevelFail on the bus.
 */
#include "ui/level/RevivePopup.h"

#include "core/audio/AudioManager.h"
#include "core/events/EventDispatcher.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "gameplay/level/GameManager.h"
#include "ui/framework/UIManager.h"

namespace game {

void RevivePopup::Reflect(eng::Fields<RevivePopup>& f) {
    ReflectPanel(f);
    f("reviveBtn", &RevivePopup::reviveBtn);
    f("skipBtn", &RevivePopup::skipBtn);
}

void RevivePopup::OnEnable() {
    // Bound once, since the listeners survive a hide; the lock below is renewed on each show
    // because the last one left skip usable and at full size.
    if (!boundOnce_) {
        boundOnce_ = true;
        if (eng::Button* b = reviveBtn.Get()) b->onClick.AddListener([this] { AskRevive(); }, this);
        if (eng::Button* b = skipBtn.Get()) b->onClick.AddListener([this] { SkipRevive(); }, this);
    }
    // Only the revive offer shows at first.
    if (eng::Button* skip = skipBtn.Get()) {
        skip->interactable = false;
        skip->transform().SetLocalScale({0, 0, 0});
    }
    StartCoroutine(UnlockSkip());
}

// Skip takes clicks from second 2, when it starts to grow, and reaches full size at second 3.
eng::Routine RevivePopup::UnlockSkip() {
    co_await eng::WaitForSeconds(kSkipLock);
    eng::Button* skip = skipBtn.Get();
    if (!skip) co_return;
    skip->interactable = true;
    eng::Tween::Scale(skip->transform(), 1.0f, kSkipGrow).SetTarget(skip);
}

void RevivePopup::AskRevive() {
    AdsManager* ads = AdsManager::Instance.Get();
    if (!ads) {
        eng::Log::Warning("RevivePopup: no ad manager; no revive");
        return;
    }
    ads->ShowRewardAd_CallBack(
        AnalyticsManager::RewardFor::Revive, [this](AdsManager::ADS_CALLBACK_STATE state) { ReviveCallback(state); },
        nullptr, this);
}

void RevivePopup::ReviveCallback(AdsManager::ADS_CALLBACK_STATE state) {
    // Any other result leaves the popup open, so the player can try again or skip.
    if (state != AdsManager::ADS_CALLBACK_STATE::SUCCESS) return;
    // A result that comes once the level is gone revives nobody.
    GameManager* level = GameManager::Instance.Get();
    if (!level) {
        eng::Log::Warning("RevivePopup: revive ad watched outside a level; nothing to revive");
        return;
    }
    level->RevivePlayer();
    UIManager::Instance().HideRevivePopup(false);
}

// The popup is hidden before LevelFail goes out, so listeners find it already closed.
void RevivePopup::SkipRevive() {
    UIManager::Instance().HideRevivePopup(false);
    AudioManager::Instance().PlaySound2D("Lose", 1);
    EventDispatcher::Instance().PostEvent(EventID::LevelFail);
}

ENG_REGISTER_COMPONENT(RevivePopup, &RevivePopup::Reflect);

} // namespace game
