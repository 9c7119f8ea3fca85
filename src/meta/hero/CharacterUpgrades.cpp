// The roster's actions on a hero's progress: upgrades, unlock and evolution, skin payment. The rules
// (caps, costs, requirements, refusal notices) are the profile's; here are the sounds, the effects, the
// not-enough panel, the tutorial steps, the evolution popup and the redraw.
#include "core/audio/AudioManager.h"
#include "core/profile/Config.h"
#include "core/profile/HeroRecord.h"
#include "core/profile/PrefsTransaction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIParticle.h"
#include "meta/hero/CharacterSelectPanel.h"
#include "meta/hero/RosterWidgets.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/NotEnoughResourcesPanel.h"

namespace game {

namespace {
// Hero 0 is the hero of the guided first steps.
constexpr int kTutorialHero = 0;

int CapOf(int id) { return HeroRecord::UpgradeCap(Config::GetEvolve(id)); }
} // namespace

void CharacterSelectPanel::PlayUpgradeEffect() {
    AudioManager::Instance().PlaySound2D("Upgrade", 1);
    if (eng::UIParticle* fx = evolveFX.Get()) fx->Play();
}

void CharacterSelectPanel::ShowShortfall(Currency currency, int missing) {
    NotEnoughResourcesPanel* panel = notEnoughResourcesPanel;
    if (!panel) {
        eng::Log::Warning("CharacterSelectPanel: no not-enough panel under the UI root");
        return;
    }
    panel->Setup(currency, static_cast<float>(missing), false);
    panel->ShowPanelWithAnim();
}

void CharacterSelectPanel::UpgradeHP(int id) {
    AudioManager::Instance().PlaySoundButton();
    if (Config::UpgradeHP(id)) PlayUpgradeEffect();
    else if (const int cost = Config::GetUpgradeHPCost(id); Config::GOLD < cost && Config::GetUpgradeLevelHP(id) < CapOf(id))
        ShowShortfall(Currency::Gold, cost - Config::GOLD);
    UpdateCharacterStats(id);
}

void CharacterSelectPanel::UpgradeDmg(int id) {
    AudioManager::Instance().PlaySoundButton();
    const bool bought = Config::UpgradeDmg(id);
    UpdateCharacterStats(id);
    // Short of gold opens the panel for the hero being upgraded, as HP and skill do.
    if (bought) PlayUpgradeEffect();
    else if (const int cost = Config::GetUpgradeDmgCost(id);
             Config::GOLD < cost && Config::GetUpgradeLevelDmg(id) < CapOf(id))
        ShowShortfall(Currency::Gold, cost - Config::GOLD);
    if (Config::GetUpgradeLevelDmg(kTutorialHero) <= 1) Roster::Point(backBtn);
}

void CharacterSelectPanel::UpgradeSkill(int id) {
    AudioManager::Instance().PlaySoundButton();
    const bool bought = Config::UpgradeSkill(id);
    UpdateCharacterStats(id);
    if (bought) PlayUpgradeEffect();
    else if (const int cost = Config::GetUpgradeSkillCost(id);
             Config::GEM < cost && Config::GetUpgradeLevelSkill(id) < CapOf(id))
        ShowShortfall(Currency::Gem, cost - Config::GEM);
}

void CharacterSelectPanel::Evolve(int id) {
    // The button is offered only with the fragments and never at the last stage; a press that comes
    // anyway changes nothing.
    if (!Roster::CanEvolve(id)) {
        eng::Log::Info("CharacterSelectPanel: hero {} cannot evolve now", id);
        UpdateCharacterStats(id);
        return;
    }
    Config::Evolve(id);
    UpdateCharacterStats(id);
    SelectCharacterSkin(id, Config::GetCurrentSkin(id));
    PlayUpgradeEffect();
    if (Config::GetUpgradeLevelDmg(kTutorialHero) == 0) Roster::Point(upgradeDmgBtn);
    else UIManager::Instance().ShowUpgradeSuccessPopup(true, id);
    Config::EQUIPPED_CHARACTER = id;
    // A hero just unlocked gets its upgrade buttons and, over the level select, the start button.
    UpdateCharacterStats(id);
}

void CharacterSelectPanel::BuySkin(int id, int skin, const SkinOffer& offer) {
    AudioManager::Instance().PlaySoundButton();
    if (!offer.PaidFromWallet()) {
        // Sold only through the store, or not at all.
        eng::Log::Info("CharacterSelectPanel: skin {} of hero {} is not sold for gold or gems", skin, id);
        return;
    }
    const int missing = offer.Shortfall(Config::GOLD, Config::GEM);
    if (missing > 0) {
        ShowShortfall(offer.currency == Currency::Gem ? Currency::Gem : Currency::Gold, missing);
        return;
    }
    Roster::SetShown(buySkinBtn, false);
    Roster::SetShown(trySkinBtn, false);
    {
        PrefsTransaction change; // the skin and its price together
        Config::BuyCharacterSkin(id, skin);
        if (offer.currency == Currency::Gem) Config::GEM -= offer.gemRequired;
        else Config::GOLD -= offer.goldRequired;
    }
    SelectCharacterSkin(id, skin);
    SelectCharacter(id);
    UIManager::Instance().SetupMixAndMatchPanel(id, skin);
}

void CharacterSelectPanel::BuySkinSuccess() {
    if (pendingCharacterID < 0 || pendingSkin < 0) return;
    Roster::SetShown(buySkinBtn, false);
    Roster::SetShown(trySkinBtn, false);
    Config::BuyCharacterSkin(pendingCharacterID, pendingSkin);
    SelectCharacterSkin(pendingCharacterID, pendingSkin);
    SelectCharacter(pendingCharacterID);
    UIManager::Instance().SetupMixAndMatchPanel(pendingCharacterID, pendingSkin);
}

} // namespace game
